pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.FieldWidgets
import Trelliq.IssueLink

// Links the issue to picked issues by one link type, with an optional
// comment: the type card opens the link-types sheet, the issue card the
// issue picker; each chip turns green or red by its own link's outcome.
Page {
    id: screen

    required property string issueKey
    property string projectTypeKey

    readonly property bool linking: adapter.kind === "IssueLinkLoaded" && adapter.data.linking === true

    objectName: "issueLinkScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    IssueLinkScreenAdapter {
        id: adapter

        issueKey: screen.issueKey
        projectTypeKey: screen.projectTypeKey
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "issueLinkBack"
                text: "\u2190"
                onClicked: adapter.back()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Texts.text("link", "Link")
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            BusyIndicator {
                objectName: "issueLinkSpinner"
                visible: screen.linking
                running: visible
                implicitWidth: 20
                implicitHeight: 20
            }
            ToolButton {
                objectName: "issueLinkAction"
                visible: !screen.linking
                text: Texts.text("link", "Link")
                // The style draws a tool button in its foreground, whatever the palette says.
                Material.foreground: Theme.colors.AccentColor
                onClicked: adapter.link()
            }
        }
    }

    Flickable {
        id: body

        anchors.fill: parent
        anchors.margins: 16
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: {
            if (body.contentY < -80)
                adapter.refresh();
        }

        ColumnLayout {
            id: column

            width: body.width
            spacing: 8

            Label {
                text: Texts.text("thisIssue", "This issue") + "<font color=\"red\"> *</font>"
                textFormat: Text.StyledText
                color: Theme.colors.GrayText
            }
            Rectangle {
                objectName: "issueLinkTypeCard"
                Layout.fillWidth: true
                implicitHeight: 48
                radius: 7
                color: Theme.colors.TextFieldBackground
                TapHandler {
                    onTapped: adapter.openTypes()
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "issueLinkTypeText"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    readonly property string chosen: adapter.kind === "IssueLinkLoaded" ? adapter.data.selectedType : ""
                    text: chosen !== "" ? chosen : Texts.text("selectValue", "Select a value")
                    color: chosen !== "" ? Theme.colors.GrayText : Theme.colors.LightGrayText
                }
            }

            Label {
                text: Texts.text("issue", "Issue") + "<font color=\"red\"> *</font>"
                textFormat: Text.StyledText
                color: Theme.colors.GrayText
            }
            Rectangle {
                id: issuesCard

                readonly property var chips: adapter.kind === "IssueLinkLoaded" ? adapter.data.chips : []

                objectName: "issueLinkIssuesCard"
                Layout.fillWidth: true
                implicitHeight: Math.max(48, chipFlow.implicitHeight + 16)
                radius: 7
                color: Theme.colors.TextFieldBackground
                TapHandler {
                    onTapped: adapter.openPicker()
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    visible: issuesCard.chips.length === 0
                    text: Texts.text("selectValue", "Select a value")
                    color: Theme.colors.LightGrayText
                }
                Flow {
                    id: chipFlow

                    x: 8
                    y: 8
                    width: parent.width - 40
                    spacing: 6
                    Repeater {
                        model: issuesCard.chips
                        IssueChip {
                            maxWidth: chipFlow.width
                            onRemoved: row => adapter.removeTicket(row)
                        }
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u25BE"
                    color: Theme.colors.GrayText
                }
            }

            // The comment field, once the screen has made its row.
            Repeater {
                model: adapter.comment ? [adapter.comment] : []
                MarkdownBaseWidget {
                    required property MarkdownRow modelData

                    objectName: "issueLinkComment"
                    Layout.fillWidth: true
                    markdown: modelData
                }
            }
        }
    }
}

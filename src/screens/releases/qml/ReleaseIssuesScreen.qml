pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Releases

// One version's issues as a page: its name over the project's, the status
// strip, and the issue list of the version (two panes on a large window).
Page {
    id: screen

    required property var project
    required property string version

    objectName: "releaseIssuesScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ReleaseIssuesPage {
        id: page

        project: screen.project
        version: screen.version
        onBodyChanged: body.setSource(page.bodySource, page.bodyProperties)
    }

    readonly property color statusColor: Theme.legibleOn(
        page.statusColorKey !== "" ? Theme.colors[page.statusColorKey] : "#4caf50", Theme.colors.Background)

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        implicitHeight: 56 + 36
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                ToolButton {
                    objectName: "releaseIssuesBack"
                    text: "\u2190"
                    palette.buttonText: Theme.colors.PrimaryText
                    onClicked: page.back()
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        textFormat: Text.PlainText
                        objectName: "releaseIssuesTitle"
                        Layout.fillWidth: true
                        text: page.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        color: Theme.colors.PrimaryText
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: page.projectName
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12
                        color: Theme.colors.GrayText
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                spacing: 8
                Rectangle {
                    objectName: "releaseIssuesStatus"
                    implicitWidth: status.implicitWidth + 16
                    implicitHeight: status.implicitHeight + 6
                    radius: 10
                    color: "transparent"
                    border.color: screen.statusColor
                    Text {
                        id: status

                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: page.statusLabel
                        font.pixelSize: 12
                        color: screen.statusColor
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "releaseIssuesDates"
                    Layout.fillWidth: true
                    visible: page.dateLine !== ""
                    text: page.dateLine
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: Theme.colors.LightGrayText
                }
            }
        }
    }

    Loader {
        id: body

        objectName: "releaseIssuesBody"
        anchors.fill: parent
    }
}

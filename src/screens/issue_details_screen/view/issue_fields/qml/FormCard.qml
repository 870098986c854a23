pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.IssueDetails

// One attached form: its title and the menu button; a tap opens the preview of its answers,
// each with the files of its own question. The menu offers edit and the two exports.
Rectangle {
    id: card

    required property var form
    property bool expanded: false

    signal editTapped()
    signal downloadTapped(string format)

    objectName: "formCard"
    implicitHeight: content.implicitHeight + 16
    radius: 14
    color: Theme.colors.TextFieldBackground
    border.width: 1
    border.color: Qt.rgba(Theme.colors.LightGrayText.r, Theme.colors.LightGrayText.g, Theme.colors.LightGrayText.b, 0.25)

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true

            ItemDelegate {
                objectName: "formTitle"
                Layout.fillWidth: true
                text: card.form.title
                font.pixelSize: 16
                palette.text: Theme.colors.PrimaryText
                palette.windowText: Theme.colors.PrimaryText
                background: null
                onClicked: card.expanded = !card.expanded
            }
            ToolButton {
                objectName: "formMenu"
                text: "\u22EE"
                onClicked: menu.open()
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "noAnswers"
            visible: card.expanded && card.form.answers.length === 0
            text: Texts.text("noAnswers", "No answers.")
            color: Theme.colors.GrayText
        }
        Repeater {
            model: card.expanded ? card.form.answers : []

            ColumnLayout {
                id: answer

                required property var modelData

                objectName: "formAnswer"
                Layout.fillWidth: true
                spacing: 2

                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: answer.modelData.label
                    color: Theme.colors.PrimaryText
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "formAnswerValue"
                    Layout.fillWidth: true
                    visible: answer.modelData.hasValue
                    text: answer.modelData.value
                    color: Theme.colors.GrayText
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
                FormFileStrip {
                    Layout.fillWidth: true
                    visible: answer.modelData.files.length > 0
                    files: answer.modelData.files
                }
            }
        }
    }

    Popup {
        id: menu

        objectName: "formMenuSheet"
        parent: Overlay.overlay
        modal: true
        width: parent ? parent.width : 0
        height: 200
        x: 0
        y: parent ? parent.height - height : 0
        background: Rectangle {
            radius: 14
            color: Theme.colors.Background
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Repeater {
                model: [
                    { key: "edit", english: "Edit", icon: "\u270E", entry: "edit" },
                    { key: "downloadPdf", english: "Download PDF", icon: "\u2913", entry: "pdf" },
                    { key: "downloadXlsx", english: "Download XLSX", icon: "\u2913", entry: "xlsx" }
                ]

                ItemDelegate {
                    required property var modelData

                    objectName: "formMenu_" + modelData.entry
                    Layout.fillWidth: true
                    text: modelData.icon + "  " + Texts.text(modelData.key, modelData.english)
                    onClicked: {
                        menu.close();
                        if (modelData.entry === "edit")
                            card.editTapped();
                        else
                            card.downloadTapped(modelData.entry);
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.RichTextEditor

// The heading level of the line at the cursor, and a menu that sets it.
ToolButton {
    id: button

    required property RichTextController controller
    property string normalLabel: "Normal"

    readonly property var labels: [button.normalLabel, "Heading 1", "Heading 2", "Heading 3", "Heading 4",
        "Heading 5", "Heading 6"]
    readonly property var sizes: [14, 24, 22, 20, 18, 16, 14]

    implicitHeight: 36
    focusPolicy: Qt.NoFocus
    text: button.labels[button.controller.headerLevel]
    font.pixelSize: 15 / 1.15
    palette.buttonText: Theme.colors.GrayText
    contentItem: Row {
        spacing: 2

        Label {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: button.text
            font: button.font
            color: Theme.colors.GrayText
        }
        GlyphIcon {
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 14
            implicitHeight: 14
            name: "chevronDown"
            color: Theme.colors.GrayText
        }
    }
    ToolTip.text: "Header Style"
    background: Rectangle {
        radius: 5
        color: Qt.alpha(button.controller.headerLevel > 0 ? Theme.colors.SelectedTab : Theme.colors.GrayText, 0.15)
    }
    onClicked: menu.visible ? menu.close() : menu.open()

    Popup {
        id: menu

        // Kept inside the window, also on a phone's narrow screen.
        margins: 8

        objectName: "headerMenu"
        // Shown and gone at once: nothing waits for a transition.
        enter: null
        exit: null
        y: button.height
        padding: 5
        background: Rectangle {
            color: Theme.colors.TextFieldBackground
            radius: 4
        }

        Column {
            spacing: 5

            Repeater {
                model: 7

                delegate: Rectangle {
                    id: entry

                    required property int index

                    objectName: "headerEntry" + entry.index
                    width: 200
                    height: label.implicitHeight + 10
                    radius: 5
                    color: entry.index === button.controller.headerLevel
                        ? Qt.alpha(Theme.colors.SelectedTab, 0.15) : "transparent"

                    Text {
                        id: label
                        textFormat: Text.PlainText

                        anchors.verticalCenter: parent.verticalCenter
                        x: 5
                        text: button.labels[entry.index]
                        font.pixelSize: button.sizes[entry.index]
                        color: Theme.colors.GrayText
                    }

                    TapHandler {
                        onTapped: {
                            button.controller.setHeader(entry.index)
                            menu.close()
                        }
                    }
                }
            }
        }
    }
}

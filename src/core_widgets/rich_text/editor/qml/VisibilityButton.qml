pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.RichTextEditor

// The padlock of a software composer: a press opens the roles of the issue's project (fetched
// anew each time) and a choice hands its value on. Neither the padlock nor the list takes the
// focus, so that the editor keeps its caret and a phone its action row.
ToolButton {
    id: button

    /// None: the host offers no roles, and the padlock is not shown.
    property VisibilityChoices choices: null
    readonly property string kind: button.choices ? button.choices.kind : ""

    signal chosen(string value)

    objectName: "visibilityButton"
    implicitWidth: 36
    implicitHeight: 36
    focusPolicy: Qt.NoFocus
    contentItem: GlyphIcon {
        name: "lockOpen"
        color: Theme.colors.GrayText
    }
    ToolTip.text: button.choices ? button.choices.tip : ""
    onClicked: {
        if (menu.visible) {
            menu.close();
            return;
        }
        button.choices.load();
        menu.open();
    }

    Popup {
        id: menu

        // Kept inside the window, also on a phone's narrow screen.
        margins: 8

        objectName: "visibilityMenu"
        y: -height
        width: 190
        height: 215
        background: Rectangle {
            color: Theme.colors.TextFieldBackground
            radius: 4
        }

        BusyIndicator {
            objectName: "visibilityLoading"
            anchors.centerIn: parent
            running: button.kind === "Loading"
            visible: running
        }
        Label {
            objectName: "visibilityFailed"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: button.kind === "Failed"
            text: button.choices ? button.choices.failedText : ""
        }
        ListView {
            anchors.fill: parent
            clip: true
            visible: button.kind === "Loaded"
            model: button.kind === "Loaded" ? button.choices.data.entries : []
            delegate: ItemDelegate {
                required property var modelData

                width: ListView.view.width
                height: modelData.kind === "divider" ? 9 : implicitHeight
                objectName: "visibility:" + modelData.value
                focusPolicy: Qt.NoFocus
                enabled: modelData.kind === "choice"
                text: modelData.text
                font.bold: modelData.kind === "heading"
                font.pixelSize: modelData.kind === "heading" ? 16 : 14
                onClicked: {
                    button.chosen(modelData.value);
                    menu.close();
                }
            }
        }
    }
}

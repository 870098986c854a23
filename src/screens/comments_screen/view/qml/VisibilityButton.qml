pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Comments

// The padlock of a software composer: a press opens the roles of the issue's project (fetched
// anew each time) and a choice hands its value on.
ToolButton {
    id: button

    property string issueKey

    signal chosen(string value)

    objectName: "visibilityButton"
    contentItem: GlyphIcon {
        name: "lockOpen"
        color: Theme.colors.GrayText
    }
    ToolTip.text: Texts.text("insertVisibility", "Insert Visibility")
    onClicked: {
        if (menu.visible) {
            menu.close();
            return;
        }
        roles.load();
        menu.open();
    }

    VisibilityAdapter {
        id: roles

        issueKey: button.issueKey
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
            anchors.centerIn: parent
            running: roles.kind === "Loading"
            visible: running
        }
        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: roles.kind === "Failed"
            text: Texts.text("errorLoadingData", "Error Loading Data")
        }
        ListView {
            anchors.fill: parent
            clip: true
            visible: roles.kind === "Loaded"
            model: roles.kind === "Loaded" ? roles.data.entries : []
            delegate: ItemDelegate {
                required property var modelData

                width: ListView.view.width
                height: modelData.kind === "divider" ? 9 : implicitHeight
                objectName: "visibility:" + modelData.value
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

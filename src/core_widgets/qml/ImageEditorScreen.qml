pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation as Nav

// Edits one picture before it is attached: turn, mirror, crop to a ratio,
// grey. Closes with "done" to keep the edit, with nothing to drop it.
Page {
    id: screen

    required property ImageEditSession session

    objectName: "imageEditor"

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "closeButton"
                text: "✕"
                onClicked: Nav.Navigator.pop()
            }
            Item {
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "doneButton"
                text: "✓"
                onClicked: Nav.Navigator.pop("done")
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Image {
        anchors.fill: parent
        anchors.bottomMargin: tools.height
        source: screen.session.preview
        fillMode: Image.PreserveAspectFit
        cache: false
        asynchronous: true
    }

    Flow {
        id: tools

        anchors.bottom: parent.bottom
        width: parent.width
        padding: 8
        spacing: 8

        Button {
            objectName: "rotateButton"
            text: "⟳"
            onClicked: screen.session.rotate()
        }
        Button {
            objectName: "flipButton"
            text: "⇋"
            onClicked: screen.session.flip()
        }
        Button {
            objectName: "greyButton"
            text: "◐"
            onClicked: screen.session.grey()
        }
        Repeater {
            model: screen.session.ratios
            Button {
                required property string modelData
                text: modelData
                palette.button: Theme.colors.BottomSheetBackground
                onClicked: screen.session.cropTo(modelData)
            }
        }
    }
}

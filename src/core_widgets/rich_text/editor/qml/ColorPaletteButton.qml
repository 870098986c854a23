pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.RichTextEditor

// The text-colour button: its letter in the selection's colour, and a menu
// of the palette's twelve colours in four columns.
ToolButton {
    id: button

    required property RichTextController controller

    implicitWidth: 36
    implicitHeight: 36
    focusPolicy: Qt.NoFocus
    text: "A"
    font.bold: true
    palette.buttonText: button.controller.selectionColor.a > 0 ? button.controller.selectionColor
                                                              : Theme.colors.GrayText
    ToolTip.text: "Font Color"
    onClicked: menu.visible ? menu.close() : menu.open()

    Popup {
        id: menu

        // Kept inside the window, also on a phone's narrow screen.
        margins: 8

        objectName: "colorMenu"
        // Shown and gone at once: nothing waits for a transition.
        enter: null
        exit: null
        y: button.height
        width: 176 + leftPadding + rightPadding
        height: 132 + topPadding + bottomPadding
        background: Rectangle {
            color: Theme.colors.TextFieldBackground
            radius: 4
        }

        Grid {
            columns: 4

            Repeater {
                model: button.controller.paletteSize()

                delegate: Item {
                    id: cell

                    required property int index

                    objectName: "paletteColor" + cell.index
                    width: 44
                    height: 44

                    Rectangle {
                        anchors.centerIn: parent
                        width: 30
                        height: 30
                        radius: 5
                        color: button.controller.paletteColor(cell.index)
                        border.width: Qt.colorEqual(color, Theme.themeData.surfaces.cardColor) ? 1 : 0
                        border.color: "#FFE0E0E0"
                    }

                    TapHandler {
                        onTapped: {
                            button.controller.setPaletteColor(cell.index)
                            menu.close()
                        }
                    }
                }
            }
        }
    }
}

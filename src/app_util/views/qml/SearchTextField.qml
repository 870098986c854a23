pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The single-line search field that takes the focus as soon as it is shown;
// every change of its text is passed on.
TextField {
    id: field

    signal searchChanged(string text)

    focus: true
    Component.onCompleted: field.forceActiveFocus()
    onTextChanged: field.searchChanged(field.text)

    color: Theme.colors.GrayText
    placeholderTextColor: Theme.colors.LightGrayText
    leftPadding: 8 + 20 + 6
    rightPadding: 8
    topPadding: 8
    bottomPadding: 8
    selectByMouse: true

    background: Rectangle {
        radius: 8
        color: Theme.colors.TextFieldBackground
        border.width: 1
        border.color: field.activeFocus ? Theme.colors.AccentColor : Theme.colors.SelectedChip

        // The search glass: a ring and its handle.
        Item {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            Rectangle {
                width: 13
                height: 13
                radius: 6.5
                color: "transparent"
                border.width: 2
                border.color: Theme.colors.AccentColor
            }
            Rectangle {
                x: 11
                y: 13
                width: 7
                height: 2
                rotation: 45
                color: Theme.colors.AccentColor
            }
        }
    }
}

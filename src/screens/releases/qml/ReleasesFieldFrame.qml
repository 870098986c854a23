import QtQuick
import Trelliq.Theme

// The frame of the version sheets' fields: filled, 8-point corners, accent outline while focused.
Rectangle {
    property bool focused: false

    implicitHeight: 44
    radius: 8
    color: Theme.colors.TextFieldBackground
    border.width: focused ? 1 : 0.5
    border.color: focused ? Theme.colors.AccentColor : Theme.colors.TableBorder
}

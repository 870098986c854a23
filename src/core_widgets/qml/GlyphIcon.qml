pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.CoreWidgets

// One line icon of the app's controls in a colour of the caller's.
SvgImage {
    required property string name
    property color color: "black"

    implicitWidth: 24
    implicitHeight: 24
    svg: GlyphIcons.svg(name, color)
}

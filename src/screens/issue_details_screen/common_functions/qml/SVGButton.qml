import QtQuick
import Trelliq.CoreWidgets

// A tappable drawing: the vector text at its size (15 wide unless told), painted in `color`
// where the drawing says "currentColor", with 8 around it.
Item {
    id: button

    required property string svg
    property real iconWidth: 15
    property real iconHeight: 15
    property color color: "black"
    property bool tinted: false

    signal tapped()

    implicitWidth: button.iconWidth + 16
    implicitHeight: button.iconHeight + 16

    SvgImage {
        anchors.centerIn: parent
        width: button.iconWidth
        height: button.iconHeight
        svg: button.tinted ? button.svg.replace(/currentColor/g, button.color.toString()) : button.svg
    }
    TapHandler {
        onTapped: button.tapped()
    }
}

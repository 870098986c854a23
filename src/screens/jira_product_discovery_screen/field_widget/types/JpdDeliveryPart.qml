import QtQuick
import Trelliq.Theme

// One part of the delivery bar, 5 high, at 60 % of its category's colour; rounded at the bar's
// start (done) or end (to do) only.
Item {
    id: part

    property bool roundStart: false
    property bool roundEnd: false
    property color fill: "grey"
    // Blended over the page once, so that the squaring half does not darken where it overlaps.
    readonly property color shown: Qt.tint(Theme.colors.Background, Qt.rgba(fill.r, fill.g, fill.b, 0.6))

    height: 5

    Rectangle {
        readonly property bool sceneColour: true

        anchors.fill: parent
        radius: part.roundStart || part.roundEnd ? height / 2 : 0
        color: part.shown
    }
    // Squares the corners of the side that is not rounded.
    Rectangle {
        visible: part.roundStart !== part.roundEnd
        x: part.roundStart ? parent.width / 2 : 0
        width: parent.width / 2
        height: parent.height
        color: part.shown
    }
}

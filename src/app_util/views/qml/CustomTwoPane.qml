pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The master and detail layout of wide screens: the start pane at the start
// of the reading direction taking `proportion` of the width, the end pane
// beside it set off by a shadow. Without an end pane the start pane takes the
// whole width. The view does not look at the screen size: callers ask for the
// start pane alone on narrow screens.
Item {
    id: twoPane

    required property Component startPane
    /// Null: no detail pane.
    property Component endPane: null
    /// Read once, when the view is built, unless followsProportion is set.
    property real paneProportion: 0.5
    /// The start pane's share follows paneProportion as it changes (a screen
    /// whose share depends on its width).
    property bool followsProportion: false
    /// Which panes show: "both", "start" or "end".
    property string panePriority: "both"
    property bool hideDivider: false

    /// The start pane's share of the width; later changes of paneProportion
    /// move it only when followsProportion is set.
    readonly property real proportion: twoPane.followsProportion ? twoPane.paneProportion : d.proportion

    readonly property bool showsStart: twoPane.panePriority !== "end"
    readonly property bool showsEnd: twoPane.panePriority !== "start" && twoPane.endPane !== null

    QtObject {
        id: d
        property real proportion: 0.5
    }
    Component.onCompleted: d.proportion = twoPane.paneProportion

    Loader {
        id: start
        objectName: "startPane"
        visible: twoPane.showsStart
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: !twoPane.showsStart ? 0 : twoPane.showsEnd ? twoPane.width * twoPane.proportion : twoPane.width
        sourceComponent: twoPane.startPane
    }

    Item {
        objectName: "endPane"
        visible: twoPane.showsEnd
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: twoPane.showsEnd ? twoPane.width - start.width : 0
        z: 1

        // The shadow on every side reads as the divider between the panes.
        Rectangle {
            objectName: "endPaneShadow"
            visible: !twoPane.hideDivider
            anchors.fill: parent
            anchors.margins: -4
            radius: 2
            color: Theme.colors.Shadow
        }
        Loader {
            anchors.fill: parent
            clip: true
            sourceComponent: twoPane.showsEnd ? twoPane.endPane : null
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick

// A row of chip-like tabs bound to a screen's tab controller (any object with
// a `currentIndex`, such as a SwipeView): a swipe moves the highlight as a
// tap does. `tabs`: a list of { title, badge } with an optional badge.
Item {
    id: bar

    property var tabs: []
    /// The screen's tab controller; null: the bar keeps its own index.
    property var controller: null
    /// The highlighted tab; follows the controller.
    property int selectedIndex: 0

    /// Each tap, also of the selected tab.
    signal tabSelected(int index)

    implicitHeight: row.implicitHeight
    implicitWidth: row.implicitWidth + 20

    Connections {
        target: bar.controller
        ignoreUnknownSignals: true
        function onCurrentIndexChanged() { bar.selectedIndex = bar.controller.currentIndex }
    }
    Component.onCompleted: {
        if (bar.controller)
            bar.selectedIndex = bar.controller.currentIndex
    }

    Row {
        id: row
        x: 10
        width: bar.width - 20
        Repeater {
            model: bar.tabs
            delegate: Item {
                id: slot

                required property var modelData
                required property int index

                // Each tab keeps its natural width and shrinks when the row is too narrow.
                width: Math.min(button.implicitWidth + 12, row.width / Math.max(1, bar.tabs.length))
                height: button.implicitHeight

                TabWidget {
                    id: button
                    objectName: "tab" + slot.index
                    x: 6
                    width: slot.width - 12
                    title: slot.modelData.title
                    badge: slot.modelData.badge
                    selected: slot.index === bar.selectedIndex
                    onClicked: {
                        bar.tabSelected(slot.index)
                        if (bar.controller)
                            bar.controller.currentIndex = slot.index
                        else
                            bar.selectedIndex = slot.index
                    }
                }
            }
        }
    }
}

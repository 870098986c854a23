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
    // The tabs' natural widths: the bar's own width squeezes them, never
    // the other way round (a width bound to what the tabs take would shrink
    // them round after round).
    implicitWidth: row.naturalWidth + 20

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

        readonly property real naturalWidth: {
            let sum = 0;
            for (let i = 0; i < tabsRepeater.count; ++i) {
                const slot = tabsRepeater.itemAt(i);
                if (slot)
                    sum += slot.naturalWidth;
            }
            return sum;
        }

        Repeater {
            id: tabsRepeater

            model: bar.tabs
            delegate: Item {
                id: slot

                required property var modelData
                required property int index

                readonly property real naturalWidth: button.implicitWidth + 12

                // Each tab keeps its natural width; when the row is too narrow
                // for all of them, each gives up the same share of its own.
                width: row.naturalWidth > row.width && row.naturalWidth > 0
                       ? naturalWidth * row.width / row.naturalWidth : naturalWidth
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

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.HomeScreen

// The phone layout's bar: the stopwatch strip when an issue is tracked, then
// Home, Search, the create button, Notifications and Settings.
Rectangle {
    id: bar

    required property HomeScreenAdapter shell

    implicitHeight: column.implicitHeight
    color: Theme.colors.Background

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 0

        HomeStopwatchStrip {
            objectName: "stopwatchStrip"
            Layout.fillWidth: true
            visible: bar.shell.data.hasStrip === true
            shell: bar.shell
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Component {
                id: barItem

                HomeBarItem {
                    required property var modelData

                    objectName: "barItem" + modelData.place
                    Layout.fillWidth: true
                    glyph: modelData.glyph
                    selected: bar.shell.currentIndex === modelData.place
                    badgeShown: modelData.place === 3 && bar.shell.data.showBadge === true
                    badgeText: bar.shell.data.badge ?? ""
                    onClicked: bar.shell.tapItem(modelData.place)
                }
            }
            Repeater {
                model: [{glyph: "home", place: 0}, {glyph: "search", place: 1}]
                delegate: barItem
            }
            // The Create page's item is the round create button.
            Item {
                Layout.fillWidth: true
                // As wide and high as the other items, so that all five share the bar alike.
                implicitWidth: 56
                implicitHeight: 48

                HomeCreateButton {
                    objectName: "barItem2"
                    anchors.centerIn: parent
                    onClicked: bar.shell.tapItem(2)
                }
            }
            Repeater {
                model: [{glyph: "bell", place: 3}, {glyph: "gear", place: 4}]
                delegate: barItem
            }
        }
    }
}

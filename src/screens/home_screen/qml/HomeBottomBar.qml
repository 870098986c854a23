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

            Repeater {
                model: ["home", "search", "add", "bell", "gear"]

                delegate: HomeBarItem {
                    required property string modelData
                    required property int index

                    objectName: "barItem" + index
                    Layout.fillWidth: true
                    glyph: modelData
                    selected: bar.shell.currentIndex === index
                    badgeShown: index === 3 && bar.shell.data.showBadge === true
                    badgeText: bar.shell.data.badge ?? ""
                    onClicked: bar.shell.tapItem(index)
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.HomeScreen

// The large layout's rail: it opens over 400 ms and shows its items only
// once fully open; Create comes last.
Rectangle {
    id: rail

    required property HomeScreenAdapter shell
    required property real progress

    width: 70 * progress
    color: Theme.colors.Background
    clip: true

    ColumnLayout {
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        visible: rail.progress === 1
        spacing: 8

        Repeater {
            model: ["home", "search", "bell", "gear"]

            delegate: HomeBarItem {
                required property string modelData
                required property int index

                objectName: "railItem" + index
                glyph: modelData
                glyphSize: 20 * rail.progress
                selected: rail.shell.currentIndex === index
                // No badge while the count loads.
                badgeShown: index === 2 && rail.shell.kind === "Loaded" && rail.shell.data.showBadge === true
                badgeText: rail.shell.data.badge ?? ""
                onClicked: rail.shell.tapItem(index)
            }
        }
        HomeCreateButton {
            objectName: "railCreate"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignHCenter
            onClicked: rail.shell.openCreate()
        }
    }
}

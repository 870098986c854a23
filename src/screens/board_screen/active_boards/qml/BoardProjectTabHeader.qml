pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.BoardScreen

// A project tab's header over the board, in place of the app bar: the sprint
// and quick-filter chips and a search field in one scrolling row, then the menu.
Item {
    id: root

    required property BoardViewScreenAdapter adapter

    objectName: "boardProjectTabHeader"
    implicitHeight: 62

    Flickable {
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: menuButton.left
        height: parent.height
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row

            height: parent.height
            spacing: 8
            Repeater {
                model: root.adapter.chips
                delegate: BoardChip {
                    id: chipDelegate

                    required property var modelData
                    required property int index

                    y: (row.height - chipDelegate.height) / 2
                    chip: chipDelegate.modelData
                    onTapped: root.adapter.tapChip(chipDelegate.index)
                }
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 35
                radius: 17.5
                color: Theme.colors.UnselectedChip

                TextField {
                    objectName: "boardTabSearch"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    placeholderText: Texts.text("search", "Search")
                    color: Theme.legibleOn(Theme.colors.PrimaryText, Theme.colors.UnselectedChip)
                    placeholderTextColor: Theme.legibleOn(Theme.colors.GrayText, Theme.colors.UnselectedChip)
                    background: null
                    onTextEdited: root.adapter.search(text)
                }
            }
        }
    }
    ToolButton {
        id: menuButton

        objectName: "boardTabMenu"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        contentItem: GlyphIcon {
            name: "more"
            rotation: 90
            color: Theme.colors.PrimaryText
        }
        onClicked: root.adapter.openMenu(menuButton.mapToItem(null, menuButton.pressX, menuButton.pressY))
    }
}

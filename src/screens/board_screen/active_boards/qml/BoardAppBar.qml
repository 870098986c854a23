pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.BoardScreen

// The board's bar: back, the title with the home sheet's badge, the backlog
// icon of a scrum board, the expanding search and the three-dots menu; the
// chips below it when the board has sprints or quick filters.
Rectangle {
    id: root

    required property BoardViewScreenAdapter adapter
    readonly property bool hasChips: root.adapter.chips.length > 0

    implicitHeight: 56 + (root.hasChips ? 62 : 0)
    color: Theme.colors.Background

    Item {
        id: bar

        width: parent.width
        height: 56

        ToolButton {
            id: back

            objectName: "boardBack"
            visible: !root.adapter.searchOpen
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            contentItem: GlyphIcon {
                name: "back"
                color: Theme.colors.PrimaryText
            }
            onClicked: root.adapter.back()
        }
        MouseArea {
            objectName: "boardTitleTap"
            visible: !root.adapter.searchOpen
            anchors.left: back.right
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(titleLine.implicitWidth, bar.width - back.width - actions.width - 16)
            height: parent.height
            onClicked: root.adapter.openHomeSheet()
            ToolTip.text: root.adapter.name
            ToolTip.visible: containsMouse && ToolTip.text !== ""
            hoverEnabled: true

            Row {
                id: titleLine

                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                Label {
                    objectName: "boardTitle"
                    width: Math.min(implicitWidth, bar.width - back.width - actions.width - 40 - badge.width)
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.adapter.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.colors.GrayText
                    readonly property bool mayElide: true
                }
                HomeSheetBadge {
                    id: badge

                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        Row {
            id: actions

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            layoutDirection: Qt.RightToLeft
            ToolButton {
                id: menuButton

                objectName: "boardMenu"
                visible: !root.adapter.searchOpen && root.adapter.kind === "Loaded"
                contentItem: GlyphIcon {
                    name: "more"
                    rotation: 90
                    color: Theme.colors.PrimaryText
                }
                onClicked: root.adapter.openMenu(menuButton.mapToItem(null, menuButton.pressX, menuButton.pressY))
            }
            AnimSearchBar {
                id: searchBar

                objectName: "boardSearch"
                visible: root.adapter.kind === "Loaded"
                openWidth: root.width * 0.97
                helpText: "Search here..."
                openAction: () => root.adapter.openSearch()
                changeAction: text => root.adapter.search(text)
                suffixAction: () => {
                    searchBar.text = "";
                    root.adapter.clearSearch();
                }
                closeAction: () => {
                    searchBar.text = "";
                    root.adapter.closeSearch();
                }
            }
            ToolButton {
                objectName: "boardBacklogIcon"
                visible: root.adapter.showsBacklogIcon
                anchors.verticalCenter: parent.verticalCenter
                contentItem: Column {
                    spacing: 2
                    Repeater {
                        model: 4
                        Rectangle {
                            width: 18
                            height: 3
                            radius: 1.5
                            color: Theme.colors.PrimaryColor
                        }
                    }
                }
                onClicked: root.adapter.openBacklog()
            }
        }
    }

    ListView {
        objectName: "boardChips"
        visible: root.hasChips
        y: bar.height
        x: 8
        width: parent.width - 16
        height: 62
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.adapter.chips
        delegate: BoardChip {
            id: chipDelegate

            required property var modelData
            required property int index

            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            chip: chipDelegate.modelData
            onTapped: root.adapter.tapChip(chipDelegate.index)
        }
    }
}

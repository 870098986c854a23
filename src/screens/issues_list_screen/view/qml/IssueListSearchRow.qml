pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssuesListScreen

// The search field with the sort, save-filter and menu buttons of an issue
// list: in the app bar, or in the header row of an embedded list.
RowLayout {
    id: root

    required property IssueListScreenAdapter list
    property bool showMenu: false
    /// The header row of an embedded list has the queue chip of a service desk.
    property bool queueChip: false

    signal queueTapped()
    signal sortTapped()
    signal saveFilterTapped()
    signal menuTapped()

    spacing: 8

    TextField {
        id: search

        objectName: "issueListSearch"
        Layout.fillWidth: true
        placeholderText: Texts.text("search", "Search")
        // Hint and underline read on the page in both modes.
        placeholderTextColor: Theme.legibleOn(Theme.colors.Hint, Theme.colors.Background)
        background: Item {
            implicitHeight: 40
            Rectangle {
                objectName: "issueListSearchUnderline"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: search.activeFocus ? 2 : 1
                color: search.activeFocus ? Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.Background)
                                          : Theme.legibleOn(Theme.colors.GrayText, Theme.colors.Background)
            }
        }
        onTextEdited: root.list.searchChanged(text)
        rightPadding: clear.visible ? clear.width + 8 : padding
        ToolButton {
            id: clear

            objectName: "issueListSearchClear"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: search.text !== ""
            contentItem: GlyphIcon {
                name: "close"
                color: Theme.colors.GrayText
            }
            onClicked: {
                search.clear();
                root.list.searchChanged("");
            }
        }
    }
    Button {
        id: queue

        objectName: root.queueChip ? "issueListQueue" : ""
        visible: root.queueChip && root.list.data.showQueueChip === true
        Layout.maximumWidth: root.width / 3
        flat: true
        text: (root.list.data.queue ?? "") + " \u25BE"
        background: Rectangle {
            radius: 12
            color: Theme.colors.SelectedChip
        }
        contentItem: Label {
            text: queue.text
            elide: Text.ElideRight
            color: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.SelectedChip)
        }
        onClicked: root.queueTapped()
    }
    ToolButton {
        objectName: "issueListSort"
        contentItem: GlyphIcon {
            name: "sort"
            color: root.list.data.sorted === true ? Theme.colors.AccentColor : Theme.colors.GrayText
        }
        background: Rectangle {
            radius: 8
            color: "transparent"
            border.width: root.list.data.sorted === true ? 1 : 0
            border.color: Theme.colors.AccentColor
            Rectangle {
                objectName: "issueListSortDot"
                visible: root.list.data.sorted === true
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 3
                width: 6
                height: 6
                radius: 3
                color: Theme.colors.AccentColor
            }
        }
        onClicked: root.sortTapped()
    }
    ToolButton {
        objectName: "issueListSaveFilter"
        enabled: root.list.data.creatingFilter !== true
        contentItem: GlyphIcon {
            name: "filter"
            visible: root.list.data.creatingFilter !== true
            color: Theme.colors.GrayText
        }
        onClicked: root.saveFilterTapped()
        BusyIndicator {
            anchors.centerIn: parent
            visible: root.list.data.creatingFilter === true
            running: visible
            width: 20
            height: 20
        }
    }
    ToolButton {
        objectName: root.showMenu ? "issueListMenu" : ""
        visible: root.showMenu
        text: "\u22EE"
        font.pixelSize: 20
        onClicked: root.menuTapped()
    }
}

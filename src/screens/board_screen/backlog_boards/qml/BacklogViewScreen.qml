pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization as L
import Trelliq.Navigation as Nav
import Trelliq.BoardScreen

// A scrum board's backlog: the Backlog and its sprints side by side, the quick filters, the
// search, the create-sprint entry and the menu; on a wide screen the selected issue beside.
Page {
    id: screen

    property int boardId: 0
    property string name: ""
    /// The board's type, as the board screen hands it over with its id and name.
    property string type: "scrum"
    property bool isPushed: false
    property bool isProjectTab: false
    // As a project tab the project screen hands its body the project and its chosen board.
    property var project
    property var board
    // Given by the home shell when the backlog is its content.
    property bool isHomePage: false

    // The board shown: a project tab's chosen one, or the page's own.
    readonly property var shownBoard: screen.isProjectTab
                                      ? {"id": Number(screen.board?.id ?? 0), "name": screen.board?.name ?? "",
                                         "type": screen.board?.type ?? "scrum"}
                                      : {"id": screen.boardId, "name": screen.name, "type": screen.type}
    readonly property bool loaded: backlog.kind === "BacklogBoardLoaded"
    readonly property var filters: screen.loaded ? backlog.data.quickFilters : []
    readonly property real shortestSide: Math.min(screen.width, screen.height)

    objectName: "backlogView"
    background: Rectangle {
        color: Theme.colors.Background
    }

    BacklogScreenAdapter {
        id: backlog

        boardId: screen.shownBoard.id
        name: screen.shownBoard.name
        isFromLink: screen.isPushed
        isProjectTab: screen.isProjectTab
        shown: screen.visible
        rightToLeft: L.AppTexts.rightToLeft
        shortestSide: screen.shortestSide
    }

    // The load waits for the first frame.
    Timer {
        running: true
        interval: 0
        onTriggered: backlog.load()
    }

    header: ToolBar {
        visible: backlog.showsAppBar
        contentHeight: bar.height + chipRow.height
        background: Rectangle {
            color: Theme.colors.Background
        }
        Item {
            id: bar

            width: parent.width
            height: 56
            ToolButton {
                id: backButton

                objectName: "backlogBack"
                width: 30
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: !backlog.searchOpen
                contentItem: GlyphIcon {
                    name: "back"
                    color: Theme.colors.PrimaryText
                }
                onClicked: backlog.back()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "backlogTitle"
                anchors.left: backButton.right
                anchors.leftMargin: 8
                anchors.right: actions.left
                anchors.verticalCenter: parent.verticalCenter
                visible: !backlog.searchOpen
                text: backlog.data.title + (backlog.showsHomeSheetBadge ? " \u25BE" : "")
                elide: Text.ElideRight
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.PrimaryText
                ToolTip.text: backlog.data.tooltip
                TapHandler {
                    onTapped: backlog.openHomeSheet()
                }
            }
            Row {
                id: actions

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: screen.loaded
                ToolButton {
                    objectName: "backlogCreateSprint"
                    visible: !backlog.searchOpen
                    contentItem: GlyphIcon {
                        name: "pencil"
                        color: Theme.colors.AccentColor
                    }
                    onClicked: backlog.createSprint()
                }
                AnimSearchBar {
                    objectName: "backlogSearch"
                    openWidth: bar.width - 16
                    helpText: "Search here..."
                    open: backlog.searchOpen
                    openAction: function() { backlog.searchOpened(); }
                    changeAction: function(text) { backlog.searchChanged(text); }
                    suffixAction: function() { backlog.searchCleared(); }
                    closeAction: function() { backlog.searchClosed(); }
                }
                ToolButton {
                    id: backlogMenu

                    objectName: "backlogMenu"
                    visible: !backlog.searchOpen
                    contentItem: GlyphIcon {
                        name: "more"
                        color: Theme.colors.PrimaryText
                    }
                    onClicked: backlog.openMenu(backlogMenu.mapToItem(null, backlogMenu.pressX, backlogMenu.pressY))
                }
            }
        }
        BacklogQuickFilterChips {
            id: chipRow

            objectName: "backlogQuickFilters"
            y: bar.height
            x: 15
            width: parent.width - 15
            height: screen.loaded && screen.filters.length > 0 ? 62 : 0
            visible: height > 0
            model: screen.filters
            onChipTapped: function(index) { backlog.selectFilter(index); }
        }
    }

    BacklogShimmer {
        anchors.fill: parent
        visible: !screen.loaded
    }

    Row {
        id: panes

        anchors.fill: parent
        visible: screen.loaded
        layoutDirection: Qt.LeftToRight

        Flickable {
            id: lists

            objectName: "backlogLists"
            // The ids are gone while the page is torn down.
            width: !panes ? 0 : backlog.showsSecondPane ? panes.width * backlog.paneProportion : panes.width
            height: panes ? panes.height : 0
            contentHeight: column.height
            // The sections stop at the second pane's edge.
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            interactive: !sections.frame.held
            onDragEnded: if (verticalOvershoot < -60) backlog.refresh()

            Column {
                id: column

                width: lists.width
                BacklogProjectTabHeader {
                    width: column.width
                    visible: backlog.showsProjectTabHeader
                    height: visible ? 62 : 0
                    filters: screen.filters
                    onChipTapped: function(index) { backlog.selectFilter(index); }
                    onCreateSprint: backlog.createSprint()
                    onSearchChanged: function(text) { backlog.searchChanged(text); }
                    onMenu: function(tap) { backlog.openMenu(tap); }
                }
                BoardView {
                    id: sections

                    objectName: "backlogBoardArea"
                    width: column.width
                    height: backlog.boardHeight(screen.height, 0, 0, screen.shortestSide)
                    backlogMode: true
                    board: screen.shownBoard
                }
            }
        }
        // The details of the issue a card opened; a new issue makes its view anew, and the
        // view goes with the pane.
        Loader {
            id: paneLoader

            readonly property var pane: backlog.secondPane
            readonly property string identity: paneLoader.pane.identity ?? ""

            // Without a pane the view is let go (a source to make from an empty address warns).
            function showPane(): void {
                if (paneLoader.identity === "")
                    paneLoader.source = "";
                else
                    paneLoader.setSource(paneLoader.pane.source, paneLoader.pane.properties);
            }

            objectName: "backlogSecondPane"
            visible: backlog.showsSecondPane
            width: panes && lists ? panes.width - lists.width : 0
            height: panes ? panes.height : 0
            clip: true
            onIdentityChanged: paneLoader.showPane()
            Component.onCompleted: paneLoader.showPane()
        }
    }

    BusyIndicator {
        objectName: "backlogBusy"
        anchors.centerIn: parent
        visible: screen.loaded && backlog.data.isLoading
        running: visible
    }
}

// Not bound: as a project tab this view is made by a Loader, where Qt 6.4 cannot build a
// bound file's inline components; the second pane reaches the adapter by id, which qmllint
// reads as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.BoardScreen

// The active view of one board: its status columns of cards with the sprint
// and quick-filter chips, the card search, the menu (QR code, quick filters),
// pull-to-refresh and, on a wide window, the second pane with an issue's
// details. As a project's tab it shows the board the project screen chose.
Page {
    id: screen

    property var boardId: -1
    property string name
    property string type
    /// Opened for a link: a page of its own.
    property bool isPushed: false
    property bool isHomePage: false
    property bool isProjectTab: false
    property var board
    property var project

    objectName: "boardView"
    background: Rectangle {
        color: Theme.colors.Background
    }

    Item {
        id: body

        readonly property bool loaded: boardAdapter.kind === "Loaded"

        anchors.fill: parent

        BoardViewScreenAdapter {
            id: boardAdapter

            objectName: "boardScreenAdapter"
            // A project tab is given its project's chosen board in place of the three.
            boardId: Number(screen.board?.id ?? screen.boardId)
            name: screen.board?.name ?? screen.name
            type: screen.board?.type ?? screen.type
            isFromLink: screen.isPushed
            isProjectTab: screen.isProjectTab
        }
        Component.onCompleted: boardAdapter.built()

        // The page's bar, or as a project's tab the tab's own header (only on a board with
        // chips): only the one shown is made, so the chips are made once.
        Loader {
            id: bar

            width: parent.width
            // The loader takes its bar's own height; none without one.
            height: bar.implicitHeight
            sourceComponent: boardAdapter.showsAppBar ? appBar : boardAdapter.showsProjectTabHeader ? tabHeader : null
        }
        Component {
            id: appBar
            BoardAppBar {
                adapter: boardAdapter
            }
        }
        Component {
            id: tabHeader
            BoardProjectTabHeader {
                adapter: boardAdapter
            }
        }

        BoardLoading {
            visible: !body.loaded
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
        }

        CustomTwoPane {
            id: panes

            visible: body.loaded
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: boardAdapter.bottomInset
            width: parent.width
            paneProportion: 0.6
            endPane: boardAdapter.showsSecondPane ? secondPane : null
            startPane: Component {
                BoardPage {
                    adapter: boardAdapter
                }
            }
        }
        Component {
            id: secondPane
            Loader {
                id: paneLoader

                // A new issue in the pane makes its view anew; other states leave it.
                readonly property string identity: boardAdapter.secondPane.identity ?? ""

                function showPane(): void {
                    paneLoader.setSource(boardAdapter.secondPane.source ?? "", boardAdapter.secondPane.properties ?? {});
                }

                objectName: "boardSecondPane"
                onIdentityChanged: paneLoader.showPane()
                Component.onCompleted: paneLoader.showPane()
            }
        }

        BusyIndicator {
            objectName: "boardBusy"
            anchors.centerIn: parent
            visible: boardAdapter.isLoading
            running: visible
        }
    }
}

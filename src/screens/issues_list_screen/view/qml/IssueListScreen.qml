pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.AppUtil
import Trelliq.Navigation as Nav
import Trelliq.IssuesListScreen

// The issues of one JQL query as cards, paged as the list nears its end,
// with the in-list search, pull to refresh and the position counter.
Page {
    id: screen

    property string jql
    property bool isAdvancedSearch: false
    property bool isEmbedded: false
    property string projectId
    // The project's type when the opener has read the project: the list reads it no more.
    property string projectTypeKey
    // The home page's list is the app-wide one, which other screens update.
    property bool isHomePage: false
    property bool appWideList: isHomePage
    /// A host's header collapse (an object with `forward()` to hide the header and
    /// `reverse()` to show it), run while the list scrolls; none: nothing collapses.
    property var headerCollapse: null
    /// Set in the list-and-details screen, whose list this is.
    property IssueListAndDetailsAdapter panes: null
    /// Files shared into the app, for the issue picked from the list.
    property var sharedFiles: []
    // Opened over another page (a filter, a label, a link): it offers the way back.
    readonly property bool pushed: !isHomePage && !isEmbedded && !isAdvancedSearch && panes === null

    objectName: "issueList"
    background: Rectangle {
        color: Theme.colors.Background
    }

    IssueListScreenAdapter {
        id: adapter

        jql: screen.jql
        title: screen.title
        isAdvancedSearch: screen.isAdvancedSearch
        isEmbedded: screen.isEmbedded
        projectId: screen.projectId
        projectTypeKey: screen.projectTypeKey
        appWideList: screen.appWideList
        panes: screen.panes
        sharedFiles: screen.sharedFiles
    }

    Connections {
        target: adapter

        function onListRestarted() {
            cards.positionViewAtBeginning();
        }
    }
    Connections {
        target: adapter
        enabled: screen.headerCollapse !== null
        function onHeaderHiddenChanged() {
            if (adapter.headerHidden)
                screen.headerCollapse.forward();
            else
                screen.headerCollapse.reverse();
        }
    }

    IssueCardActionsAdapter {
        id: cardActions

        list: adapter
    }

    readonly property bool loaded: adapter.kind === "IssuesLoaded" || adapter.kind === "IssuesListLoading"

    Component.onCompleted: adapter.pageShown()

    SaveFilterSheetView {
        id: saveFilterSheet

        list: adapter
    }

    ListMenuSheetView {
        id: listMenu

        list: adapter
        onSheetChosen: (sheet) => (sheet === "fields" ? fieldsSheet : viewModeSheet).open()
    }

    FieldsSheetView {
        id: fieldsSheet

        list: adapter
    }

    ViewModeSheetView {
        id: viewModeSheet

        list: adapter
    }

    QueuesSheetView {
        id: queuesSheet

        list: adapter
    }

    SortersSheetView {
        id: sortSheet

        list: adapter
    }

    header: ToolBar {
        visible: !screen.isEmbedded
        background: Rectangle {
            color: Theme.colors.Background
        }
        contentHeight: titleRow.height + searchRow.height + 8

        // Placed by hand, not by nested layouts: Qt 6.4 does not lay a row of a column out
        // again when its buttons appear with the loaded list, and drew them over each other.
        Item {
            id: titleRow

            width: parent.width
            height: 48

            ToolButton {
                id: back

                objectName: "issueListBack"
                visible: screen.pushed
                width: visible ? 44 : 0
                anchors.verticalCenter: parent.verticalCenter
                contentItem: GlyphIcon {
                    name: "back"
                    color: Theme.colors.PrimaryText
                }
                onClicked: Nav.Navigator.pop()
            }

            // The title with the home sheet's chevron; a tap on either opens the sheet.
            MouseArea {
                objectName: "issueListTitleTap"
                x: back.width + 8
                width: Math.min(titleLine.implicitWidth, titleRow.width - back.width - menu.width - 24)
                height: parent.height
                onClicked: adapter.openHomeSheet()

                Row {
                    id: titleLine

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Label {
                        textFormat: Text.PlainText
                        objectName: "issueListTitle"
                        width: Math.min(implicitWidth, titleRow.width - back.width - menu.width - 24 - badge.width - titleLine.spacing)
                        anchors.verticalCenter: parent.verticalCenter
                        text: adapter.data.title ?? ""
                        elide: Text.ElideRight
                        font.pixelSize: 18
                        font.bold: true
                        color: Theme.colors.GrayText
                    }
                    HomeSheetBadge {
                        id: badge

                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            ToolButton {
                id: menu

                objectName: "issueListMenu"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: screen.loaded
                text: "\u22EE"
                font.pixelSize: 20
                onClicked: listMenu.open()
            }
        }
        Item {
            id: searchRow

            x: 8
            y: titleRow.height
            width: parent.width - 16
            height: 60

            IssueListSearchRow {
                anchors.fill: parent
                list: adapter
                onSortTapped: {
                    adapter.openSorters();
                    sortSheet.open();
                }
                onSaveFilterTapped: saveFilterSheet.open()
            }
        }
    }

    Column {
        objectName: "issueListShimmer"
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        visible: adapter.kind === "IssuesInitial"
        Repeater {
            model: 12
            Rectangle {
                width: parent.width
                height: 100
                radius: 10
                color: Theme.colors.ShimmerBase
                SequentialAnimation on opacity {
                    running: Theme.animated && adapter.kind === "IssuesInitial"
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.5; duration: 700 }
                    NumberAnimation { to: 1; duration: 700 }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: screen.loaded
        spacing: 0

        // The header row sits in an item of its own: a row laid out directly by this
        // column is not laid out again when its chip and menu appear with the column
        // (Qt 6.4), and would draw them over the search field.
        Item {
            Layout.fillWidth: true
            Layout.margins: 8
            implicitHeight: embeddedHeader.implicitHeight
            visible: screen.isEmbedded

            IssueListSearchRow {
                id: embeddedHeader

                anchors.fill: parent
                list: adapter
                showMenu: screen.loaded
                onSortTapped: {
                    adapter.openSorters();
                    sortSheet.open();
                }
                onSaveFilterTapped: saveFilterSheet.open()
                onMenuTapped: listMenu.open()
                queueChip: true
                onQueueTapped: {
                    adapter.openQueues();
                    queuesSheet.open();
                }
            }
        }
        ProgressBar {
            objectName: "issueListReloading"
            Layout.fillWidth: true
            Layout.preferredHeight: 2
            visible: adapter.data.reloading === true
            indeterminate: true
        }
        ListView {
            id: cards

            objectName: "issueListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: adapter.data.empty !== true
            clip: true
            model: adapter.cards
            bottomMargin: 30
            boundsBehavior: Flickable.DragOverBounds
            spacing: 4
            // A new list or a scrolled one rebinds the cards it has instead of making new ones.
            reuseItems: true
            delegate: Item {
                id: row

                required property var card
                required property bool isLoader
                required property int index

                width: cards.width
                implicitHeight: isLoader ? 40 : issueCard.implicitHeight
                // A pooled row keeps its last issue until it is reused: hidden, it is neither
                // drawn nor tapped nor found where it lay.
                ListView.onPooled: visible = false
                ListView.onReused: visible = true

                SingleIssueCard {
                    id: issueCard

                    visible: !row.isLoader
                    width: parent.width
                    card: row.card
                    viewMode: adapter.data.viewType ?? "roomy"
                    onTapped: adapter.openIssue(row.index)
                    onMenuTapped: cardActions.openActions(row.index)
                    onStatusTapped: cardActions.openTransitions(row.index)
                    onAttachmentsTapped: cardActions.openAttachments(row.index)
                    onCommentsTapped: cardActions.openComments(row.index)
                }
                // The dots are made for the loading row alone, not with every card.
                Repeater {
                    model: row.isLoader ? 1 : 0

                    Row {
                        objectName: "issueListMore"
                        anchors.centerIn: parent
                        spacing: 6
                        Repeater {
                            model: 3
                            Rectangle {
                                id: dot

                                required property int index

                                width: 10
                                height: 10
                                radius: 5
                                color: Theme.colors.AccentColor
                                SequentialAnimation on y {
                                    running: Theme.animated
                                    loops: Animation.Infinite
                                    PauseAnimation { duration: dot.index * 230 }
                                    NumberAnimation { to: -6; duration: 350 }
                                    NumberAnimation { to: 0; duration: 350 }
                                    PauseAnimation { duration: 700 - dot.index * 230 }
                                }
                            }
                        }
                    }
                }
            }

            function lastVisible(): int {
                const at = indexAt(width / 2, contentY + height - 1);
                return at >= 0 ? at : count - 1;
            }
            function largestPosition(): real {
                return Math.max(0, contentHeight + bottomMargin - height);
            }
            function reportSize(): void {
                // Rows not laid out yet have no height to tell.
                if (contentHeight > 0)
                    adapter.resized(largestPosition());
                adapter.lastVisibleChanged(lastVisible());
            }
            onContentYChanged: {
                adapter.scrolled(contentY - originY, largestPosition());
                adapter.lastVisibleChanged(lastVisible());
            }
            onCountChanged: adapter.lastVisibleChanged(lastVisible())
            // Cards laid out anew (another layout, a new page's rows) move what the view shows,
            // and rows that no longer fill it ask for the next page.
            onContentHeightChanged: reportSize()
            onHeightChanged: reportSize()
            onDragEnded: if (verticalOvershoot < -60) adapter.refresh()

            NumberAnimation {
                id: toTop

                target: cards
                property: "contentY"
                to: cards.originY
                duration: 500
                easing.type: Easing.InOutQuad
            }
        }
        NoResults {
            objectName: "issueListEmpty"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: adapter.data.empty === true
            message: Texts.text("noIssues", "No issues")
            onDragEnded: if (verticalOvershoot < -60) adapter.refresh()
        }
    }

    NoResults {
        objectName: "issueListError"
        anchors.fill: parent
        visible: adapter.kind === "IssuesError"
        interactive: false
        message: adapter.data.errorMessage ?? ""
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8
        visible: screen.loaded
        LayoutMirroring.enabled: Qt.locale().textDirection === Qt.RightToLeft

        RoundButton {
            objectName: "issueListToTop"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: adapter.showScrollToTop
            text: "\u2191"
            onClicked: toTop.start()
        }
        Rectangle {
            objectName: "issueListCounter"
            visible: adapter.showCounter
            radius: 10
            color: Theme.colors.IssueListCounter
            width: Math.max(60, Math.min(counterText.implicitWidth + 16, screen.width / 2))
            height: counterText.implicitHeight + 8
            Label {
                id: counterText
                textFormat: Text.PlainText

                anchors.centerIn: parent
                text: adapter.counterText
                font.pixelSize: 12
                color: Theme.legibleOn(Theme.colors.IssueListCounterText, Theme.colors.IssueListCounter)
            }
        }
    }
}

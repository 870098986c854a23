pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.AppUtil
import Trelliq.IssueDetails

// One issue: Details and Comments tabs under the key. Wider than 600 the tabs sit in the
// title row; narrower they sit under it and hide while the field list scrolls down.
Page {
    id: screen

    property string issueKey
    property var issue
    property int initialTab: 0
    /// Shown beside its list: no way back of its own.
    property bool embedded: false
    /// Files shared into the app: once the issue has loaded its attachment sheet opens with them.
    property var sharedFiles: []
    readonly property alias adapter: details

    readonly property bool wide: width > 600
    readonly property bool loaded: details.kind === "Loaded"
    readonly property var tabs: [
        { title: Texts.text("details", "Details") },
        { title: Texts.text("comments", "Comments"), badge: screen.loaded ? details.data.commentsBadge : "" }
    ]
    /// 1 shows the tab bar under the title, 0 hides it.
    property real tabBarShown: 1
    readonly property int narrowBarHeight: 40
    /// The AI-chat tip is offered once per screen.
    property bool tipShown: false
    property bool tipOpen: false

    objectName: "issueDetails"
    focus: true
    background: Rectangle {
        color: Theme.colors.Background
    }

    IssueDetailsAdapter {
        id: details

        objectName: "detailsAdapter"
        issueKey: screen.issueKey
        issue: screen.issue
        embedded: screen.embedded
        sharedFiles: screen.sharedFiles
    }

    DetailsSpeedDialActions {
        id: barActions

        details: details
    }

    Connections {
        target: details
        function onSharedFilesArrived(files: list<string>): void {
            barActions.attachFiles(files);
        }
    }

    Connections {
        target: details
        // Reads the kind itself: `screen.loaded` may not yet follow the state this signal brings.
        function onChanged(): void {
            if (details.kind === "Loaded" && details.data.showAiTip === true && !screen.tipShown) {
                screen.tipShown = true;
                screen.tipOpen = true;
                details.aiTipShown();
            }
        }
    }

    IssueFieldActions {
        id: fieldActions

        objectName: "fieldActions"
        details: details
    }

    Keys.onBackPressed: details.back()

    Behavior on tabBarShown {
        enabled: Theme.animated
        NumberAnimation { duration: 100 }
    }

    header: ToolBar {
        objectName: "detailsToolBar"
        background: Rectangle {
            color: Theme.colors.Background
        }

        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "detailsBack"
                visible: !screen.embedded
                contentItem: GlyphIcon {
                    name: "back"
                    color: Theme.colors.ScreenTitle
                }
                onClicked: details.back()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "detailsTitle"
                text: screen.issueKey
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.ScreenTitle
            }
            CustomTabBar {
                objectName: "wideTabs"
                visible: screen.wide
                // At most a quarter of the window (a pane beside a list is
                // narrower than it), though never less than its tabs' titles.
                Layout.maximumWidth: Math.max(implicitWidth, screen.Window.width / 4)
                Layout.fillWidth: true
                tabs: screen.tabs
                controller: pages
            }
            Item {
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "detailsEdit"
                visible: screen.loaded
                contentItem: GlyphIcon {
                    name: "pencil"
                    color: Theme.colors.ScreenTitle
                }
                onClicked: barActions.choose("edit")
            }
            ToolButton {
                id: aiAction

                objectName: "detailsAi"
                visible: screen.loaded
                contentItem: Image {
                    source: "qrc:/Trelliq/ChatWithAi/assets/lumeq.png"
                    sourceSize.width: 24
                    sourceSize.height: 24
                    fillMode: Image.PreserveAspectFit
                }
                onClicked: {
                    screen.tipOpen = false;
                    barActions.choose("ai");
                }

                // Under the action it points at: beside it, on a phone, it would lie over the
                // bar's Edit action and take its taps.
                Rectangle {
                    objectName: "aiTip"
                    visible: screen.tipOpen
                    anchors.top: parent.bottom
                    anchors.right: parent.right
                    anchors.topMargin: 4
                    width: tipText.implicitWidth + 20
                    height: tipText.implicitHeight + 12
                    radius: 8
                    color: Theme.colors.LoginScreenMain

                    Label {
                        id: tipText
                        textFormat: Text.PlainText

                        anchors.centerIn: parent
                        text: Texts.text("chatWithAI", "Chat with AI")
                        color: Theme.readableOn(Theme.colors.LoginScreenMain)
                        font.pixelSize: 14
                    }
                    TapHandler {
                        onTapped: screen.tipOpen = false
                    }
                }
            }
            // On desktop and tablet the action menu is the bar's last action.
            DetailsSpeedDial {
                Layout.rightMargin: 8
                inAppBar: true
                adapter: details
                onCommentChosen: pages.currentIndex = 1
            }
        }
    }

    // The narrow tab bar slides over the top of the pages instead of taking
    // room from them: the field list keeps its place and size while the bar
    // hides, so hiding never moves the content under a dragging finger.
    Item {
        anchors.fill: parent

        StackLayout {
            id: pages

            objectName: "detailsPages"
            anchors.fill: parent
            currentIndex: screen.initialTab
            onCurrentIndexChanged: if (currentIndex === 1) commentsTab.open()

            Item {
                objectName: "detailsTab"

                DetailsLoading {
                    anchors.fill: parent
                    anchors.topMargin: screen.wide ? 0 : screen.narrowBarHeight
                    visible: details.kind === "Loading"
                }

                Column {
                    objectName: "detailsFailure"
                    anchors.centerIn: parent
                    visible: details.kind === "Failed"
                    spacing: 12

                    Label {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: details.kind === "Failed" ? details.data.message : ""
                        color: Theme.colors.GrayText
                    }
                    Button {
                        objectName: "detailsRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Texts.text("retry", "Retry")
                        onClicked: details.retry()
                    }
                }

                ListView {
                    id: fieldList

                    objectName: "detailsFields"
                    anchors.fill: parent
                    anchors.margins: 16
                    visible: screen.loaded
                    clip: true
                    // Changed row by row: an update in place keeps the list where it is.
                    model: details.rows
                    // Room under the narrow tab bar while the list stands at its start. Margins,
                    // not header and footer items: a list made inside a loaded screen warned that
                    // those components were not ready.
                    topMargin: screen.wide ? 0 : screen.narrowBarHeight
                    bottomMargin: Math.min(Screen.width, Screen.height) > 600 ? 16 : 120
                    delegate: FieldRow {
                        width: fieldList.width
                        actions: fieldActions
                    }
                    // Scrolling towards the end hides the tab bar, back towards the start shows it.
                    // The start shows it and the end hides it whichever way they were reached, so
                    // a list settling back at its end keeps it hidden; a pull past either end
                    // changes nothing.
                    onContentYChanged: {
                        const delta = contentY - lastY
                        lastY = contentY
                        const start = originY - topMargin
                        const end = Math.max(start, originY + contentHeight + bottomMargin - height)
                        if (contentY < start - 0.5 || contentY > end + 0.5)
                            return
                        if (contentY <= start + 0.5)
                            screen.tabBarShown = 1
                        else if (contentY >= end - 0.5 || delta > 0)
                            screen.tabBarShown = 0
                        else if (delta < 0)
                            screen.tabBarShown = 1
                    }
                    // Pulling down past the top reloads the issue.
                    onDragEnded: if (verticalOvershoot < -60) details.refresh()

                    property real lastY: -topMargin
                }

                Rectangle {
                    objectName: "detailsBusy"
                    anchors.fill: parent
                    visible: screen.loaded && details.data.isLoading === true
                    color: Qt.rgba(0, 0, 0, 0.2)

                    BusyIndicator {
                        anchors.centerIn: parent
                        running: parent.visible
                    }
                }

                DetailsSpeedDial {
                    anchors.fill: parent
                    anchors.margins: 16
                    adapter: details
                    onCommentChosen: pages.currentIndex = 1
                }
            }

            // The comments feature's list, made when the tab is first shown; the bar
            // always shows over the comments, so their list starts under it.
            Item {
                Loader {
                    id: commentsTab

                    objectName: "commentsTab"
                    anchors.fill: parent
                    anchors.topMargin: screen.wide ? 0 : screen.narrowBarHeight

                    function open(): void {
                        if (commentsTab.status !== Loader.Null || !screen.loaded)
                            return;
                        commentsTab.setSource(details.screenSource("commentsList"), {
                            issueKey: details.data.issueKey,
                            projectTypeKey: screen.loaded && details.data.isServiceDesk === true ? "service_desk" : "software",
                            showAppBar: false
                        });
                    }

                    Component.onCompleted: if (pages.currentIndex === 1) commentsTab.open()

                    // The Comments badge follows the comments the tab has loaded.
                    Connections {
                        target: commentsTab.item
                        ignoreUnknownSignals: true
                        function onCommentsLoaded(count: int): void {
                            details.commentsLoaded(count);
                        }
                    }

                    Connections {
                        target: details
                        function onChanged(): void {
                            if (pages.currentIndex === 1)
                                commentsTab.open();
                        }
                    }
                }
            }
        }

        // Only the bar's own strip clips it: sheets of the pages may reach past them.
        Item {
            visible: !screen.wide
            width: parent.width
            height: screen.narrowBarHeight
            clip: true

            Rectangle {
                objectName: "narrowTabs"
                width: parent.width
                height: parent.height
                y: -height * (1 - (pages.currentIndex === 1 ? 1 : screen.tabBarShown))
                color: Theme.colors.Background

                CustomTabBar {
                    anchors.fill: parent
                    tabs: screen.tabs
                    controller: pages
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.AssetManagement

// The activity tab: entries newest at the bottom, older pages as the list is scrolled up, the
// composer over the list, the scroll-down button and the filter sheet.
Item {
    id: tab

    required property string workspaceId
    required property string object
    required property ObjectDetailsScreenAdapter screen

    objectName: "objectActivityTab"

    ObjectActivityTabAdapter {
        id: adapter

        objectName: "objectActivityAdapter"
        workspaceId: tab.workspaceId
        object: tab.object
        screen: tab.screen
        onFiltersRequested: filters.open()
        onScrollToNewest: scrollDown.start()
    }

    readonly property var entries: adapter.data.entries ?? []
    readonly property bool loaded: adapter.kind === "ObjectActivityLoaded"

    BusyIndicator {
        objectName: "objectActivityLoading"
        anchors.centerIn: parent
        visible: adapter.kind === "ObjectActivityLoading"
        running: visible
    }

    ListView {
        id: list

        objectName: "objectActivityList"
        anchors.fill: parent
        visible: tab.loaded && tab.entries.length > 0
        clip: true
        verticalLayoutDirection: ListView.BottomToTop
        bottomMargin: 50 + composer.height
        spacing: 4
        model: tab.entries
        onContentYChanged: adapter.scrolled(Math.max(0, list.contentHeight - list.height - (list.contentY - list.originY)),
                                            list.contentHeight - list.height)
        onDragEnded: {
            if (list.verticalOvershoot < -60)
                adapter.refresh()
        }
        delegate: Column {
            id: row

            required property var modelData
            required property int index

            objectName: "activityEntry_" + row.index
            width: ListView.view.width

            // The divider sits above every entry but the oldest.
            Rectangle {
                visible: row.index < tab.entries.length - 1
                x: 18
                width: row.width - 36
                height: 2
                color: Theme.colors.ShimmerBg
            }
            ActivityEntry {
                x: 10
                width: row.width - 20
                entry: row.modelData
                absoluteTime: adapter.absoluteTimes.indexOf(row.index) >= 0
                onTimeTapped: adapter.toggleTime(row.index)
                onLinkTapped: (text, destination) => adapter.openLink(destination, text)
            }
        }
        footer: Item {
            width: ListView.view ? ListView.view.width : 0
            height: 30

            BusyIndicator {
                objectName: "objectActivityLoadingMore"
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: adapter.data.loadingMore ?? false
                running: visible
            }
        }
        NumberAnimation on contentY {
            id: scrollDown

            running: false
            to: list.originY + list.contentHeight - list.height
            duration: 300
            easing.type: Easing.OutBounce
        }
    }

    NoResults {
        objectName: adapter.kind === "ObjectActivityLoadingError" ? "objectActivityError" : "objectActivityEmpty"
        anchors.fill: parent
        visible: adapter.kind === "ObjectActivityLoadingError" || (tab.loaded && tab.entries.length === 0)
        message: adapter.kind === "ObjectActivityLoadingError" ? (adapter.data.message ?? "")
                                                               : Texts.text("noActivities", "No activities")
        onDragEnded: {
            if (verticalOvershoot < -60)
                adapter.refresh()
        }
    }

    RoundButton {
        objectName: "objectActivityScrollDown"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 8
        anchors.bottomMargin: 50 + composer.height
        opacity: adapter.showScrollDown && list.visible ? 1 : 0
        visible: opacity > 0
        text: "\u2193"
        palette.button: Theme.colors.AccentColor
        palette.buttonText: "white"
        onClicked: adapter.scrollDownPressed()

        Behavior on opacity {
            NumberAnimation { duration: 100 }
        }
    }

    ActivityComposer {
        id: composer

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: adapter.canComment && adapter.kind !== "ObjectActivityLoadingError" && adapter.kind !== "ObjectActivityInitial"
        text: adapter.composerText
        sending: adapter.sending
        onEdited: text => adapter.composerText = text
        onSend: adapter.sendComment()
    }

    Drawer {
        id: filters

        objectName: "objectActivityFilters"
        edge: Qt.BottomEdge
        width: tab.Window.window ? tab.Window.window.width : tab.width
        height: (tab.Window.window ? tab.Window.window.height : tab.height) * 0.4
        modal: true

        ActivityFiltersMenu {
            id: menu

            anchors.fill: parent
            onDone: (comments, history) => {
                adapter.applyFilters(comments, history)
                filters.close()
            }
        }
        onAboutToShow: {
            menu.showComments = adapter.showComments
            menu.showHistory = adapter.showHistory
        }
    }
}

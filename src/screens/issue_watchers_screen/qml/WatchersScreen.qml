pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssueWatchers

// Who watches the issue, then the site's other users; the eye of a row turns
// watching on or off. The back button closes with the watchers.
Page {
    id: screen

    required property string issueKey

    objectName: "watchersScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    WatchersScreenAdapter {
        id: adapter

        issueKey: screen.issueKey
    }

    readonly property bool listed: adapter.kind === "WatchersLoaded" || adapter.kind === "WatcherLoading"

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "watchersBack"
                visible: !search.activeFocus
                text: "\u2190"
                onClicked: adapter.back()
            }
            Label {
                textFormat: Text.PlainText
                visible: !search.activeFocus
                text: Texts.text("watchers", "Watchers")
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            TextField {
                id: search

                objectName: "watchersSearch"
                Layout.fillWidth: true
                placeholderText: "Search here..."
                placeholderTextColor: Theme.colors.Hint
                color: Theme.colors.GrayText
                onTextEdited: adapter.searchChanged(text)
                onAccepted: focus = false
            }
            ToolButton {
                objectName: "watchersSearchClear"
                visible: search.text !== ""
                text: "\u2715"
                onClicked: {
                    search.text = "";
                    adapter.clearSearch();
                }
            }
        }
    }

    Label {
        objectName: "watchersInitial"
        anchors.centerIn: parent
        visible: adapter.kind === "WatchersInitial"
        textFormat: Text.PlainText
        text: "Initial State"
        color: Theme.colors.PrimaryText
    }

    Column {
        objectName: "watchersLoading"
        visible: adapter.kind === "WatchersLoading"
        anchors.fill: parent
        anchors.margins: 10
        spacing: 20
        Repeater {
            model: 10
            Row {
                spacing: 10
                Rectangle {
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.colors.ShimmerBase
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 160
                    height: 12
                    color: Theme.colors.ShimmerBg
                }
            }
        }
    }

    NoResults {
        objectName: adapter.kind === "WatchersError" ? "watchersError" : "watchersEmpty"
        anchors.fill: parent
        visible: adapter.kind === "WatchersEmpty" || adapter.kind === "WatchersError"
        message: adapter.kind === "WatchersError" ? Texts.text("errorPleaseTryAgain", "An error has occured") : ""
        onDragEnded: if (verticalOvershoot < -60) adapter.clearSearch()
    }

    ListView {
        id: list

        objectName: "watchersList"
        anchors.fill: parent
        visible: screen.listed
        clip: true
        model: adapter.data.users ?? []
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -60) adapter.refresh()
        onContentYChanged: if (contentHeight > 0 && contentY + height >= contentHeight - 100) adapter.nearEnd()
        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "watcherRow_" + index
            width: ListView.view.width
            height: 64
            contentItem: RowLayout {
                spacing: 10
                NetworkImage {
                    implicitWidth: 50
                    implicitHeight: 50
                    url: row.modelData.avatar
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: row.modelData.name
                        elide: Text.ElideRight
                        font.weight: Font.Medium
                        color: Theme.colors.GrayText
                    }
                    Label {
                        textFormat: Text.PlainText
                        visible: row.modelData.email !== ""
                        text: row.modelData.email
                        color: Theme.colors.LightGrayText
                    }
                }
                BusyIndicator {
                    visible: row.modelData.busy === true
                    running: visible
                    implicitWidth: 20
                    implicitHeight: 20
                }
                ToolButton {
                    objectName: "watcherEye_" + row.index
                    visible: row.modelData.busy !== true
                    text: row.modelData.watching ? "\u25C9" : "\u25CB"
                    palette.buttonText: row.modelData.watching ? Theme.colors.AccentColor : "grey"
                    onClicked: adapter.toggle(row.index)
                }
            }
            NumberAnimation on opacity {
                running: adapter.data.animate === true && Theme.animated
                from: 0
                to: 1
                duration: 500
                easing.type: Easing.InQuad
            }
        }
    }
}

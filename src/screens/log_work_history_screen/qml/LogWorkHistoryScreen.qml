pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.LogWorkHistory

// The issue's worklogs by start day; a row swiped right edits its worklog,
// swiped left deletes it; the add button logs more.
Page {
    id: screen

    required property string issueKey
    property bool result: false

    objectName: "logWorkHistoryScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    LogWorkHistoryScreenAdapter {
        id: adapter

        issueKey: screen.issueKey
        result: screen.result
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "logWorkHistoryBack"
                text: "\u2190"
                onClicked: adapter.back()
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: Texts.text("workLogHistory", "Work Log History")
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
        }
    }

    Column {
        objectName: "logWorkHistoryLoading"
        visible: adapter.kind === "LogWorkHistoryInitial"
        anchors.fill: parent
        anchors.topMargin: 10
        spacing: 10
        Repeater {
            model: 10
            delegate: Rectangle {
                width: screen.width
                height: 40
                color: Theme.colors.ShimmerBg
                border.color: Theme.colors.ShimmerBase
            }
        }
    }

    NoResults {
        objectName: adapter.kind === "LogWorkHistoryError" ? "logWorkHistoryError" : "logWorkHistoryEmpty"
        anchors.fill: parent
        anchors.topMargin: 10
        visible: adapter.kind === "LogWorkHistoryEmpty" || adapter.kind === "LogWorkHistoryError"
        message: adapter.kind === "LogWorkHistoryError" ? (adapter.data.message ?? "") : ""
        onDragEnded: adapter.pulled(verticalOvershoot)
    }

    ListView {
        objectName: "logWorkHistoryList"
        anchors.fill: parent
        anchors.topMargin: 10
        visible: adapter.kind === "LogWorkHistoryLoaded"
        clip: true
        model: adapter.data.rows ?? []
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: adapter.pulled(verticalOvershoot)
        delegate: Column {
            id: row

            required property var modelData
            required property int index

            width: ListView.view.width

            LogWorkHistoryHeader {
                objectName: "logWorkHistoryHeader_" + row.index
                width: row.width
                visible: row.modelData.kind === "header"
                day: row.modelData.day ?? ""
                total: row.modelData.total ?? ""
            }
            LogWorkHistoryItem {
                objectName: "logWorkHistoryItem_" + row.index
                width: row.width
                visible: row.modelData.kind === "entry"
                name: row.modelData.name ?? ""
                email: row.modelData.email ?? ""
                avatar: row.modelData.avatar ?? ""
                timeSpent: row.modelData.timeSpent ?? ""
                onSwiped: function(offset, width) { adapter.swipeEnded(row.index, offset, width); }
            }
        }
    }

    RoundButton {
        id: addButton

        objectName: "logWorkHistoryAdd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: "+"
        font.pixelSize: 20
        contentItem: Label {
            textFormat: Text.PlainText
            text: addButton.text
            font: addButton.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.legibleOn("white", Theme.colors.AccentColor)
        }
        background: Rectangle {
            implicitWidth: 48
            implicitHeight: 48
            radius: width / 2
            color: Theme.colors.AccentColor
        }
        onClicked: adapter.addWork()
    }

    Rectangle {
        objectName: "logWorkHistoryTip"
        visible: adapter.tipShown
        anchors.right: addButton.left
        anchors.verticalCenter: addButton.verticalCenter
        anchors.rightMargin: 8
        width: tipText.implicitWidth + 24
        height: tipText.implicitHeight + 16
        radius: 8
        color: Theme.colors.AccentColor
        Label {
            id: tipText

            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: Texts.text("worklogOnboardingFloatingButtonTip", "Tap here to log your work")
            color: Theme.legibleOn("white", Theme.colors.AccentColor)
        }
        TapHandler {
            onTapped: adapter.dismissTip()
        }
    }
}

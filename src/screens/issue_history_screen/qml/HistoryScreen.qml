pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation
import Trelliq.IssueHistory

// The change history of one issue, newest change first, with pull to refresh;
// a failed request says so and offers to try again.
Page {
    id: screen

    required property string issueKey

    objectName: "historyScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    HistoryController {
        id: history

        issueKey: screen.issueKey
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "historyBack"
                text: "\u2190"
                onClicked: Navigator.pop()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: screen.title !== "" ? screen.title : screen.issueKey
                elide: Text.ElideRight
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
        }
    }

    Column {
        objectName: "historyLoading"
        visible: history.kind === "loading"
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        Repeater {
            model: 10
            Rectangle {
                width: parent.width
                height: 100
                radius: 8
                color: Theme.colors.ShimmerBase
            }
        }
    }

    ColumnLayout {
        visible: history.kind === "failed"
        anchors.centerIn: parent
        Label {
            textFormat: Text.PlainText
            objectName: "historyError"
            text: Texts.text("errorPleaseTryAgain", "An error has occured")
            color: Theme.colors.GrayText
        }
        Button {
            objectName: "historyRetry"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.text("tryAgain", "Try again")
            onClicked: history.refresh()
        }
    }

    NoResults {
        objectName: "historyEmpty"
        anchors.fill: parent
        visible: history.kind === "empty"
        message: ""
        onDragEnded: if (verticalOvershoot < -60) history.refresh()
    }

    ListView {
        objectName: "historyList"
        anchors.fill: parent
        anchors.margins: 10
        visible: history.kind === "loaded"
        spacing: 10
        clip: true
        model: history.changes
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -60) history.refresh()
        delegate: HistoryWidget {
            required property var modelData

            width: ListView.view.width
            change: modelData
        }
    }
}

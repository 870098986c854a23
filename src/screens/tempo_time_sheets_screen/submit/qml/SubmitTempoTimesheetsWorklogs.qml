pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.TempoTimeSheets

// One day's worklogs of the week to submit; a card opens its worklog to edit.
Page {
    id: screen

    property string day
    property var worklogs: null

    objectName: "submitTempoTimesheetDay"
    background: Rectangle { color: Theme.colors.Background }

    SubmitDayWorklogsController {
        id: page

        day: screen.day
        worklogs: screen.worklogs
    }

    header: TempoTitleBar {
        title: screen.day
        backArrow: true
        onBack: Nav.Navigator.pop()
    }

    TempoUnavailableView {
        anchors.fill: parent
        visible: page.face === "unavailable"
        onInstall: page.installTempo()
        onRefresh: page.reload()
    }

    Column {
        objectName: "submitDayLoading"
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        visible: page.face === "loading"
        Repeater {
            model: 6
            delegate: Rectangle {
                width: parent.width
                height: 64
                radius: 8
                color: Theme.colors.ShimmerBg
                border.color: Theme.colors.ShimmerBase
            }
        }
    }

    Item {
        anchors.fill: parent
        visible: page.face === "empty"
        EmptyState {
            anchors.fill: parent
            title: Texts.text("noTimeLogsFoundTitle", "No Time Logs Found")
            message: Texts.text("noTimeLogsFoundSubtitle", "Log your first time entry to get started")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 120
            Label {
                objectName: "submitDayLogTime"
                textFormat: Text.PlainText
                text: Texts.text("logTime", "Log Time")
                color: Theme.colors.AccentColor
                MouseArea { anchors.fill: parent; onClicked: page.logTime() }
            }
            Label {
                textFormat: Text.PlainText
                text: " " + Texts.text("or", "or") + " "
                color: Theme.colors.LightGrayText
            }
            Label {
                objectName: "submitDayPlanTime"
                textFormat: Text.PlainText
                text: Texts.text("planTime", "Plan Time")
                color: Theme.colors.AccentColor
                MouseArea { anchors.fill: parent; onClicked: page.planTime() }
            }
        }
    }

    ListView {
        id: cards

        anchors.fill: parent
        anchors.margins: 16
        visible: page.face === "list"
        spacing: 10
        clip: true
        model: page.cards
        onDragEnded: if (contentY < -60) page.reload()
        delegate: ItemDelegate {
            id: card

            required property var modelData
            required property int index

            objectName: "submitDayWorklog_" + index
            width: cards.width
            onClicked: page.tapCard(card.index)
            background: Rectangle { radius: 10; color: Theme.colors.ShimmerBg; border.color: Theme.colors.Shadow }
            contentItem: Column {
                spacing: 6
                Label {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: card.modelData.title
                    color: Theme.colors.AccentColor
                    wrapMode: Text.Wrap
                }
                Label {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: card.modelData.description
                    color: Theme.colors.LightGrayText
                    wrapMode: Text.Wrap
                }
                Row {
                    spacing: 6
                    NetworkImage {
                        width: 20
                        height: 20
                        round: true
                        url: card.modelData.iconUrl
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: card.modelData.cardKey
                        color: Theme.colors.LightGrayText
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.colors.Shadow }
                Item {
                    width: parent.width
                    height: 20
                    Label {
                        textFormat: Text.PlainText
                        text: card.modelData.range
                        color: Theme.colors.LightGrayText
                    }
                    Label {
                        anchors.right: parent.right
                        textFormat: Text.PlainText
                        text: card.modelData.time
                        color: Theme.colors.AccentColor
                    }
                }
            }
        }
    }
}

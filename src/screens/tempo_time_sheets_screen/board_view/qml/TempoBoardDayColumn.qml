pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// One day of the board: its name, date and totals, its progress, and the drop area
// with its worklog and plan cards under their separators.
Rectangle {
    id: dayColumn

    required property TempoTimesheetsBoardController board
    required property int index
    required property string day
    required property string date
    required property string totals
    required property real progress
    required property bool holiday
    required property string tint
    required property TempoCardModel cards
    required property Item dragLayer
    required property Flickable scrollRow
    property bool tablet: false

    readonly property color textColor: holiday ? Theme.colors.RedColor : Theme.colors.GrayText

    objectName: "tempoBoardColumn_" + index
    radius: 10
    color: holiday ? Theme.colors.TempoHolidayCard : Theme.colors.TextFieldBackground
    border.width: 1
    border.color: Theme.colors.Shadow

    Column {
        id: head

        x: 10
        y: 10
        width: dayColumn.width - 20
        spacing: 8
        Row {
            width: parent.width
            Label {
                width: parent.width - dayTotals.width
                textFormat: Text.PlainText
                text: dayColumn.day + " " + dayColumn.date
                color: dayColumn.textColor
                font.bold: true
            }
            Label {
                id: dayTotals

                objectName: "tempoColumnTotals_" + dayColumn.index
                textFormat: Text.PlainText
                text: dayColumn.totals
                color: dayColumn.textColor
            }
        }
        ProgressBar {
            width: parent.width
            value: dayColumn.progress
            background: Rectangle { implicitHeight: 4; radius: 2; color: Theme.colors.SelectedChip }
            contentItem: Item {
                Rectangle {
                    width: parent.width * dayColumn.progress
                    height: parent.height
                    radius: 2
                    color: Theme.colors.AccentColor
                }
            }
        }
    }

    DropArea {
        id: drop

        objectName: "tempoDropArea_" + dayColumn.index
        anchors.top: head.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        keys: ["tempoCard"]
        onEntered: dayColumn.board.hover(dayColumn.index)
        onDropped: function(event) {
            event.accept(Qt.MoveAction);
            dayColumn.board.drop(dayColumn.index);
        }

        Rectangle {
            objectName: "tempoDropTint_" + dayColumn.index + "_" + dayColumn.tint
            anchors.fill: parent
            radius: 10
            color: dayColumn.tint === "holiday" ? Theme.colors.TempoHolidayCard
                 : dayColumn.tint === "hovered" ? Qt.rgba(Theme.colors.SelectedChip.r, Theme.colors.SelectedChip.g, Theme.colors.SelectedChip.b, 0.26)
                 : dayColumn.tint === "other" ? Qt.rgba(Theme.colors.UnselectedChip.r, Theme.colors.UnselectedChip.g, Theme.colors.UnselectedChip.b, 0.26)
                 : Theme.colors.TextFieldBackground
        }

        ListView {
            id: cardList

            objectName: "tempoBoardCards_" + dayColumn.index
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            spacing: 8
            // Pulled down past its top, the board shows today's week again.
            onDragEnded: if (cardList.contentY < -60) dayColumn.board.showToday()
            model: dayColumn.cards
            delegate: Column {
                id: entry

                required property int index
                required property string kind
                required property string title
                required property string cardKey
                required property string time
                required property string iconUrl

                width: cardList.width
                spacing: 4
                // The separator above the first worklog and above the first plan.
                Label {
                    width: parent.width
                    visible: entry.index === 0 || (entry.kind === "plan" && entry.index === (dayColumn.cards?.worklogCount ?? 0))
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: "      " + (entry.kind === "worklog" ? Texts.text("worklogs", "Worklogs")
                                                              : Texts.text("plans", "Plans")).toUpperCase() + "      "
                    color: entry.kind === "plan" ? Theme.colors.AccentColor : Theme.colors.LightGrayText
                    font.pixelSize: 12
                    bottomPadding: 4
                }
                TempoTimeSheetCard {
                    width: parent.width
                    board: dayColumn.board
                    column: dayColumn.index
                    index: entry.index
                    title: entry.title
                    cardKey: entry.cardKey
                    time: entry.time
                    iconUrl: entry.iconUrl
                    dragLayer: dayColumn.dragLayer
                    scrollRow: dayColumn.scrollRow
                    tablet: dayColumn.tablet
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// One day of the board: its name, date and totals, its progress, and the drop area
// with its worklog and plan cards under their separators.
Rectangle {
    id: column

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
        width: column.width - 20
        spacing: 8
        Row {
            width: parent.width
            Label {
                width: parent.width - dayTotals.width
                textFormat: Text.PlainText
                text: column.day + " " + column.date
                color: column.textColor
                font.bold: true
            }
            Label {
                id: dayTotals

                objectName: "tempoColumnTotals_" + column.index
                textFormat: Text.PlainText
                text: column.totals
                color: column.textColor
            }
        }
        ProgressBar {
            width: parent.width
            value: column.progress
            background: Rectangle { implicitHeight: 4; radius: 2; color: Theme.colors.SelectedChip }
            contentItem: Item {
                Rectangle {
                    width: parent.width * column.progress
                    height: parent.height
                    radius: 2
                    color: Theme.colors.AccentColor
                }
            }
        }
    }

    DropArea {
        id: drop

        objectName: "tempoDropArea_" + column.index
        anchors.top: head.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        keys: ["tempoCard"]
        onEntered: column.board.hover(column.index)
        onDropped: function(event) {
            event.accept(Qt.MoveAction);
            column.board.drop(column.index);
        }

        Rectangle {
            objectName: "tempoDropTint_" + column.index + "_" + column.tint
            anchors.fill: parent
            radius: 10
            color: column.tint === "holiday" ? Theme.colors.TempoHolidayCard
                 : column.tint === "hovered" ? Qt.rgba(Theme.colors.SelectedChip.r, Theme.colors.SelectedChip.g, Theme.colors.SelectedChip.b, 0.26)
                 : column.tint === "other" ? Qt.rgba(Theme.colors.UnselectedChip.r, Theme.colors.UnselectedChip.g, Theme.colors.UnselectedChip.b, 0.26)
                 : Theme.colors.TextFieldBackground
        }

        ListView {
            id: cardList

            anchors.fill: parent
            anchors.margins: 8
            clip: true
            spacing: 8
            model: column.cards
            section.property: "kind"
            section.delegate: Label {
                required property string section

                width: cardList.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: "      " + (section === "worklog" ? Texts.text("worklogs", "Worklogs")
                                                         : Texts.text("plans", "Plans")).toUpperCase() + "      "
                color: section === "plan" ? Theme.colors.AccentColor : Theme.colors.LightGrayText
                font.pixelSize: 12
                bottomPadding: 4
            }
            delegate: TempoTimeSheetCard {
                width: cardList.width
                board: column.board
                column: column.index
                dragLayer: column.dragLayer
                scrollRow: column.scrollRow
                tablet: column.tablet
            }
        }
    }
}

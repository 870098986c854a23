pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The list's one-week strip: Today, the month title (a tap picks a day), the mode
// switch, and the seven days; a sideways swipe steps a week.
Column {
    id: root

    required property TempoTimesheetsListController list

    signal titleTapped()
    signal boardChosen()

    Item {
        width: root.width
        height: 48
        Label {
            objectName: "tempoListToday"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: Texts.text("today", "Today")
            color: Theme.colors.AccentColor
            font.bold: true
            MouseArea { anchors.fill: parent; onClicked: root.list.showToday() }
        }
        Label {
            objectName: "tempoListTitle"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.list.title
            color: Theme.colors.GrayText
            MouseArea { anchors.fill: parent; onClicked: root.titleTapped() }
        }
        TempoModeSwitch {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            boardShown: false
            onBoardChosen: root.boardChosen()
        }
    }

    Item {
        id: days

        objectName: "tempoWeekStrip"
        width: root.width
        height: 64

        Row {
            anchors.fill: parent
        Repeater {
            model: root.list.strip
            delegate: Item {
                id: cell

                required property var modelData
                required property int index

                objectName: "tempoStripDay_" + index
                width: days.width / 7
                height: days.height
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: cell.modelData.name
                        color: cell.modelData.selected ? Theme.colors.AccentColor : Theme.colors.LightGrayText
                        font.pixelSize: cell.modelData.selected ? 14 : 12
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: cell.modelData.number
                        color: cell.modelData.selected ? Theme.colors.AccentColor
                             : cell.modelData.today || cell.modelData.otherMonth ? Theme.colors.GrayText
                             : Theme.colors.LightGrayText
                        font.pixelSize: cell.modelData.selected ? 20 : 18
                        font.bold: cell.modelData.selected || (!cell.modelData.today && cell.modelData.otherMonth)
                        font.weight: cell.modelData.today && !cell.modelData.selected ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
        }

        // One finger for both: a tap picks the day, a swipe past a seventh of the width steps a week.
        MouseArea {
            property real startX: 0

            anchors.fill: parent
            onPressed: function(mouse) { startX = mouse.x; }
            onReleased: function(mouse) {
                const moved = mouse.x - startX;
                if (Math.abs(moved) > days.width / 7)
                    root.list.swipeWeek(moved < 0 ? 1 : -1);
                else
                    root.list.selectDay(Math.floor(mouse.x / (days.width / 7)));
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Calendar

// A tablet's free tap on the month: the unscheduled issues, each with its
// assignee, summary, key and type, opening its issue.
ListSheet {
    id: sheet

    required property CalendarAdapter calendar

    objectName: "unscheduledPickSheet"
    snaps: [0.33, 0.8, 1.0]
    dialogOnTablet: false

    Column {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 100
        spacing: 8

        Text {
            text: "Schedule any of the followings:"
            textFormat: Text.PlainText
            font.bold: true
            color: Theme.colors.PrimaryText
        }
        ListView {
            width: parent.width
            height: parent.height - 30
            clip: true
            spacing: 8
            model: sheet.calendar.unscheduledRows
            delegate: Item {
                id: pick

                required property var modelData

                objectName: "unscheduledPick_" + modelData.key
                width: ListView.view.width
                height: Math.max(44, texts.height + 8)

                Rectangle {
                    id: avatar

                    anchors.verticalCenter: parent.verticalCenter
                    width: 35
                    height: 35
                    radius: 17.5
                    color: Theme.colors.AccentColor
                    NetworkImage {
                        anchors.fill: parent
                        round: true
                        url: pick.modelData.avatar
                    }
                }
                Column {
                    id: texts

                    anchors.left: avatar.right
                    anchors.leftMargin: 12
                    anchors.right: typeIcon.left
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        width: parent.width
                        text: pick.modelData.summary
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.bold: true
                        font.pixelSize: 14
                        color: Theme.colors.PrimaryText
                    }
                    Text {
                        text: pick.modelData.key
                        textFormat: Text.PlainText
                        font.bold: true
                        font.pixelSize: 14
                        color: Theme.colors.GrayText
                    }
                }
                NetworkImage {
                    id: typeIcon

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 25
                    height: 25
                    url: pick.modelData.typeIcon
                }
                TapHandler {
                    onTapped: sheet.calendar.openIssue(pick.modelData.key)
                }
            }
        }
    }
}

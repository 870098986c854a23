import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// One issue of a day or of the unscheduled ones: its type, summary, key,
// status lozenge and priority; a check mark when chosen for scheduling. A long
// summary wraps rather than being cut.
Item {
    id: root

    required property var row
    property bool showsChoice: false

    signal tapped()

    objectName: "calendarIssue_" + (root.row.key ?? "")
    implicitHeight: Math.max(60, lines.height + 16)

    NetworkImage {
        id: type

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 17
        height: 17
        url: root.row.typeIcon ?? ""
    }
    Column {
        id: lines

        anchors.left: type.right
        anchors.leftMargin: 12
        anchors.right: check.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            width: parent.width
            text: root.row.summary ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 15
            color: Theme.colors.GrayText
        }
        Row {
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.row.key ?? ""
                textFormat: Text.PlainText
                font.weight: Font.Medium
                color: Theme.colors.LightGrayText
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: status.implicitWidth + 12
                height: status.implicitHeight + 4
                radius: 5
                visible: (root.row.status ?? "") !== ""
                color: Theme.colors[root.row.statusBackground] ?? Theme.colors.SecondaryColor
                Text {
                    id: status

                    anchors.centerIn: parent
                    text: (root.row.status ?? "") + " ▾"
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Theme.colors[root.row.statusForeground] ?? Theme.colors.PrimaryText
                }
            }
            NetworkImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 17
                height: 17
                url: root.row.priorityIcon ?? ""
            }
        }
    }
    Text {
        id: check

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsChoice && (root.row.selected ?? false)
        width: visible ? implicitWidth : 0
        text: "✓"
        textFormat: Text.PlainText
        font.pixelSize: 18
        color: Theme.colors.AccentColor
    }
    TapHandler {
        onTapped: root.tapped()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization

// One worklog: its author and time spent. Dragged sideways it shows the edit
// band (right) or the delete band (left); released, it reports how far it
// went and springs back.
Item {
    id: item

    required property string name
    required property string email
    required property string avatar
    required property string timeSpent

    signal swiped(real offset, real width)

    implicitHeight: 56
    clip: true

    Rectangle {
        anchors.fill: parent
        visible: content.x > 0
        color: Theme.colors.AccentColor
        Label {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: "\u270E " + Texts.text("edit", "Edit")
            color: Theme.legibleOn("white", Theme.colors.AccentColor)
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: content.x < 0
        color: Theme.colors.RedColor
        Label {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: Texts.text("delete", "Delete") + " \u2716"
            color: Theme.legibleOn("white", Theme.colors.RedColor)
        }
    }

    Rectangle {
        id: content

        width: item.width
        height: item.height
        color: Theme.colors.Background

        DragHandler {
            yAxis.enabled: false
            onActiveChanged: {
                if (!active) {
                    item.swiped(content.x, item.width);
                    content.x = 0;
                }
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10
            NetworkImage {
                implicitWidth: 30
                implicitHeight: 30
                round: true
                url: item.avatar
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: item.name
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Theme.colors.GrayText
                }
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: item.email
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 10
                    color: Theme.colors.LightGrayText
                }
            }
            Label {
                textFormat: Text.PlainText
                text: item.timeSpent
                font.pixelSize: 20
                font.weight: Font.Medium
                color: Theme.legibleOn(Theme.colors.SecondaryColor, Theme.colors.Background)
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The list's card of one worklog or plan. Swiped toward the end side past 40 % of
// its width it asks to delete, toward the start side to edit; it always slides back.
Item {
    id: root

    required property string title
    required property string listKey
    required property string description
    required property string time
    required property string iconUrl
    required property string timeRange
    /// The hint's sideways shift, in points.
    property real hintShift: 0

    signal deleteRequested()
    signal editRequested()
    signal tapped()

    implicitHeight: box.implicitHeight

    Rectangle {
        objectName: "tempoSwipeDelete"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        width: 40
        height: 40
        radius: 20
        visible: box.x > 0
        color: Theme.colors.RedColor
        GlyphIcon { anchors.centerIn: parent; name: "trash"; color: "white" }
    }
    Rectangle {
        objectName: "tempoSwipeEdit"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: 16
        width: 40
        height: 40
        radius: 20
        visible: box.x < 0
        color: Theme.colors.AccentColor
        GlyphIcon { anchors.centerIn: parent; name: "pencil"; color: "white" }
    }

    Rectangle {
        id: box

        objectName: "tempoListCard"
        x: root.hintShift
        width: root.width
        implicitHeight: rows.implicitHeight + 24
        height: implicitHeight
        radius: 10
        color: Theme.colors.ShimmerBg
        border.width: 1
        border.color: Theme.colors.Shadow

        Behavior on x {
            enabled: !swipe.drag.active && root.hintShift === 0
            NumberAnimation { duration: 200 }
        }

        MouseArea {
            id: swipe

            anchors.fill: parent
            drag.target: box
            drag.axis: Drag.XAxis
            drag.minimumX: -root.width
            drag.maximumX: root.width
            onReleased: {
                if (box.x >= root.width * 0.4)
                    root.deleteRequested();
                else if (box.x <= -root.width * 0.4)
                    root.editRequested();
                // Back in place: the view removes a card only once its delete is confirmed.
                box.x = Qt.binding(function() { return root.hintShift; });
            }
            onClicked: root.tapped()
        }

        Column {
            id: rows

            x: 12
            y: 12
            width: box.width - 24
            spacing: 6
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: root.title
                color: Theme.colors.GrayText
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                visible: root.description !== ""
                textFormat: Text.PlainText
                text: root.description
                color: Theme.colors.LightGrayText
                wrapMode: Text.Wrap
            }
            Row {
                spacing: 6
                TempoTypeMark {
                    anchors.verticalCenter: parent.verticalCenter
                    iconUrl: root.iconUrl
                    markColor: Theme.colors.ShimmerBg
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.listKey
                    color: Theme.colors.LightGrayText
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.colors.Shadow }
            Item {
                width: parent.width
                height: timeLabel.implicitHeight
                Label {
                    anchors.left: parent.left
                    textFormat: Text.PlainText
                    text: root.timeRange
                    color: Theme.colors.LightGrayText
                }
                Label {
                    id: timeLabel

                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    text: root.time
                    color: Theme.colors.AccentColor
                }
            }
        }
    }
}

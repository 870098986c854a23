pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Navigation as Nav
import Trelliq.Theme as T

// The toast bars of ToastBars at the bottom edge: the newest in front, older
// ones higher and smaller behind it. A bar stays until its close button, a
// sideways swipe or the next notice takes it away.
Item {
    id: stack

    /// The system's unsafe area below the bars.
    property real bottomInset: 0

    Repeater {
        model: Nav.ToastBars
        delegate: Item {
            id: slot

            required property int index
            required property string message
            required property string actionLabel
            required property bool hasClose
            required property real verticalOffset
            required property real barScale
            // How long the notice takes to slide in, decelerating.
            required property int animationMs

            width: Math.min(stack.width, 640)
            height: card.height
            x: (stack.width - width) / 2
            y: stack.height - height - slot.verticalOffset - 70 - stack.bottomInset
            z: slot.index
            scale: slot.barScale
            transformOrigin: Item.Bottom

            Behavior on y { NumberAnimation { duration: slot.animationMs; easing.type: Easing.OutBack } }
            Behavior on scale { NumberAnimation { duration: slot.animationMs; easing.type: Easing.OutBounce } }

            Component.onCompleted: Nav.ToastBars.setLaidOut(slot.index)

            Rectangle {
                id: card
                objectName: "toastBarCard"
                x: 20 + swipe.translation.x
                width: slot.width - 40
                height: row.implicitHeight + 16
                radius: 5
                color: T.Theme.colors.SecondaryColor

                NumberAnimation on opacity { from: 0; to: 1; duration: slot.animationMs }
                NumberAnimation on y { from: card.height * 2; to: 0; duration: slot.animationMs * 2; easing.type: Easing.OutCubic }

                DragHandler {
                    id: swipe
                    target: null
                    yAxis.enabled: false
                    onActiveChanged: {
                        if (!active && Math.abs(translation.x) > card.width / 3)
                            Nav.ToastBars.close(slot.index)
                    }
                }

                RowLayout {
                    id: row
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 4
                    spacing: 4
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: slot.message
                        color: "white"
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                    }
                    Button {
                        objectName: "toastBarAction"
                        visible: slot.actionLabel.length > 0
                        flat: true
                        text: slot.actionLabel
                        palette.buttonText: "white"
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        onClicked: Nav.ToastBars.runAction(slot.index)
                    }
                    ToolButton {
                        objectName: "toastBarClose"
                        visible: slot.hasClose
                        text: "\u2715"
                        palette.buttonText: "white"
                        font.pixelSize: 24
                        onClicked: Nav.ToastBars.close(slot.index)
                    }
                }
            }
        }
    }
}

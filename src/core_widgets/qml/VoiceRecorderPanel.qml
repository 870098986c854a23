pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// What the attachment sheet shows while a voice note is recorded: the status,
// the elapsed time, a live level meter and the discard, record and send
// controls. The sheet owns the recorder and gives the state and the actions.
Item {
    id: root

    property bool isRecording: false
    property bool isPaused: false
    property int seconds: 0
    property real level: -45
    property bool previewPlaying: false
    /// The app runs right to left: the send arrow is mirrored.
    property bool rightToLeft: false
    /// The owner's translation lookup: key and English fallback to text.
    property var translate: function(key, fallback) { return fallback }

    signal recordTapped()
    signal sendTapped()
    signal discardTapped()
    signal previewTapped()

    readonly property color accent: Theme.colors.AccentColor

    implicitWidth: 375
    implicitHeight: Math.max(160, content.implicitHeight + 24)

    VoiceMeter {
        id: meter
        isRecording: root.isRecording
        isPaused: root.isPaused
        seconds: root.seconds
        level: root.level
    }

    Column {
        id: content
        x: 16
        y: 16
        width: root.width - 32
        spacing: 0

        Item {
            objectName: "statusArea"
            width: parent.width
            height: status.height + 6 + timer.height
            Row {
                id: status
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                GlyphIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: meter.mode === VoiceMeter.Ready
                    width: 18; height: 18
                    name: root.previewPlaying ? "pause" : "play"
                    color: root.accent
                }
                AppBodyText {
                    objectName: "statusText"
                    text: meter.mode === VoiceMeter.Recording ? root.translate.call(root, "recording", "Recording")
                        : meter.mode === VoiceMeter.Paused ? root.translate.call(root, "paused", "Paused")
                        : root.translate.call(root, "voiceReady", "Voice note ready")
                    color: Theme.colors.LightGrayText
                    fontWeight: Font.DemiBold
                }
            }
            Text {
                id: timer
                textFormat: Text.PlainText
                objectName: "timerText"
                anchors.top: status.bottom
                anchors.topMargin: 6
                anchors.horizontalCenter: parent.horizontalCenter
                text: meter.timerText
                font.family: "Montserrat"
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: root.accent
            }
            MouseArea {
                anchors.fill: parent
                enabled: meter.mode === VoiceMeter.Ready
                onClicked: root.previewTapped()
            }
        }

        Item { width: 1; height: 16 }

        Row {
            objectName: "levelMeter"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 36
            Repeater {
                model: 24
                Item {
                    id: bar
                    required property int index
                    width: 8
                    height: 36
                    Rectangle {
                        anchors.centerIn: parent
                        width: 4
                        height: meter.barHeights[bar.index]
                        radius: 2
                        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.9)
                        Behavior on height { NumberAnimation { duration: 120 } }
                    }
                }
            }
        }

        Item { width: 1; height: 16 }

        Row {
            width: parent.width
            height: 56
            readonly property real gap: (width - 26 - 56 - 26) / 4
            spacing: gap
            leftPadding: gap

            GlyphIcon {
                objectName: "discardControl"
                anchors.verticalCenter: parent.verticalCenter
                width: 26; height: 26
                name: "trash"
                color: root.accent
                MouseArea { anchors.fill: parent; onClicked: root.discardTapped() }
            }
            Rectangle {
                objectName: "recordControl"
                width: 56; height: 56; radius: 28
                border.width: 2
                border.color: root.accent
                color: root.isRecording ? "transparent" : Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.1)
                Rectangle {
                    anchors.centerIn: parent
                    visible: root.isRecording
                    width: 74; height: 74; radius: 37
                    z: -1
                    color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.35)
                    opacity: 0.5
                }
                GlyphIcon {
                    anchors.centerIn: parent
                    name: root.isRecording ? "pause" : "microphone"
                    color: root.accent
                }
                MouseArea { anchors.fill: parent; onClicked: root.recordTapped() }
            }
            GlyphIcon {
                objectName: "sendControl"
                anchors.verticalCenter: parent.verticalCenter
                width: 26; height: 26
                name: "send"
                color: root.accent
                transform: Scale { origin.x: 13; xScale: root.rightToLeft ? -1 : 1 }
                MouseArea { anchors.fill: parent; onClicked: root.sendTapped() }
            }
        }

        Item { width: 1; height: 8 }

        AppBodyText {
            objectName: "hintText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: meter.mode === VoiceMeter.Recording ? root.translate.call(root, "tapToPause", "Tap to pause")
                : meter.mode === VoiceMeter.Paused ? root.translate.call(root, "tapToResume", "Tap to resume")
                : root.translate.call(root, "tapToRecord", "Tap to record")
            color: Theme.colors.GrayText
        }
    }
}

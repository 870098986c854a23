pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtMultimedia
import Trelliq.RichTextEditor

// A video embed's inline player, laid over its place in the text: the video
// at its own shape with a scrub bar 5 below. The first tap fetches the video
// (through the account's client) and makes the player; the player is made
// only then, so an editor whose videos are never played opens no audio. A
// video that cannot be fetched or played shows its address in link style.
Item {
    id: root

    required property RichTextController controller
    /// One entry of the controller's videoEmbeds.
    required property var embed

    /// The video's player (a C++ QMediaPlayer, so no MediaPlayer of QML), kept by
    /// the controller from its first tap on: it outlives this overlay, which is
    /// made again when the text moves the video.
    property var player: root.controller.videoPlayer(root.embed.source)
    property bool failed: false
    readonly property bool playing: !!root.player && root.player.playbackState === MediaPlayer.PlayingState

    objectName: "videoEmbedPlayer"
    width: root.embed.width + 2 * root.embed.margin
    height: root.embed.pictureHeight + 5 + scrub.height + 2 * root.embed.margin

    function toggle() {
        if (!root.failed)
            root.controller.tapEmbedAt(root.embed.position)
    }

    function showOn() {
        if (root.player)
            root.player.videoOutput = output
    }
    onPlayerChanged: root.showOn()
    Component.onCompleted: root.showOn()
    Component.onDestruction: {
        if (root.player && root.player.videoOutput === output)
            root.player.videoOutput = null
    }

    Connections {
        target: root.controller
        function onVideoReady(localFile: string, source: string) {
            if (source === root.embed.source)
                root.player = root.controller.videoPlayer(source)
        }
        function onVideoFailed(source: string) {
            if (source === root.embed.source)
                root.failed = true
        }
    }

    Rectangle {
        id: picture

        x: root.embed.margin
        y: root.embed.margin
        width: root.embed.pictureWidth
        height: root.embed.pictureHeight
        color: "black"
        visible: !root.failed

        VideoOutput {
            id: output

            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
            // The embed takes the video's own shape.
            onSourceRectChanged: {
                if (output.sourceRect.width > 0 && output.sourceRect.height > 0)
                    root.controller.setVideoSize(root.embed.source, output.sourceRect.width, output.sourceRect.height)
            }
        }
        // While the video is not playing: a small light grey square with the play icon.
        Rectangle {
            objectName: "videoPlayIcon"
            anchors.centerIn: parent
            width: 72
            height: 72
            radius: 6
            color: "#E0E0E0"
            visible: !root.playing

            Canvas {
                anchors.centerIn: parent
                width: 60
                height: 60
                onPaint: {
                    const context = getContext("2d")
                    context.fillStyle = "#172B4D"
                    context.beginPath()
                    context.moveTo(16, 10)
                    context.lineTo(50, 30)
                    context.lineTo(16, 50)
                    context.closePath()
                    context.fill()
                }
            }
        }

        // Takes the press, so the text under it neither moves its caret nor sees the tap.
        MouseArea {
            anchors.fill: parent
            onClicked: root.toggle()
        }
    }

    Text {
        textFormat: Text.PlainText
        objectName: "videoFailed"
        x: root.embed.margin
        y: root.embed.margin
        width: root.embed.width
        visible: root.failed
        text: root.embed.source
        wrapMode: Text.WrapAnywhere
        color: "#2196F3"
        font.underline: true
    }

    // The thin bar of how far the video has played; dragging it seeks.
    Slider {
        id: scrub

        objectName: "videoScrubBar"
        x: root.embed.margin
        y: root.embed.margin + root.embed.pictureHeight + 5
        width: root.embed.width
        height: 12
        padding: 0
        visible: !root.failed
        enabled: !!root.player && root.player.seekable
        from: 0
        to: root.player ? Math.max(1, root.player.duration) : 1
        value: root.player ? root.player.position : 0
        onMoved: root.player.position = scrub.value

        background: Rectangle {
            y: (scrub.height - 4) / 2
            width: scrub.width
            height: 4
            color: "#C1C7D0"

            Rectangle {
                width: scrub.visualPosition * parent.width
                height: parent.height
                color: "#D32F2F"
            }
        }
        handle: Item {}
    }
}

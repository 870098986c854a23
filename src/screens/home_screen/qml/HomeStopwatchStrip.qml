pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Theme
import Trelliq.HomeScreen

// The tracked issue over the bar: play or pause, the key, the description and
// the elapsed time, read once a frame while the stopwatch runs.
Rectangle {
    id: strip

    required property HomeScreenAdapter shell

    implicitHeight: 44
    color: Theme.colors.TextFieldBackground

    MouseArea {
        anchors.fill: parent
        onClicked: strip.shell.openTrackers()
    }

    FrameAnimation {
        id: frames

        running: strip.visible && strip.shell.data.trackerRunning === true
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12

        ToolButton {
            objectName: "stopwatchToggle"
            contentItem: GlyphIcon {
                name: strip.shell.data.trackerRunning === true ? "pause" : "play"
                implicitWidth: 20
                implicitHeight: 20
                color: Theme.colors.AccentColor
            }
            onClicked: strip.shell.pauseTracking()
        }
        Label {
            textFormat: Text.PlainText
            objectName: "stopwatchIssueKey"
            text: strip.shell.data.issueKey ?? ""
            font.weight: Font.Medium
            color: "black"
        }
        Label {
            textFormat: Text.PlainText
            objectName: "stopwatchDescription"
            Layout.maximumWidth: strip.width * 0.35
            elide: Text.ElideRight
            text: (strip.shell.data.trackerDescription ?? "") === ""
                  ? Texts.text("noTrackerDescription", "No tracker description") : strip.shell.data.trackerDescription
            color: Theme.colors.AccentColor
        }
        Item {
            Layout.fillWidth: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "stopwatchElapsed"
            // Read again each frame while it runs, and once more when it stops, so that a
            // paused strip shows the time the stopwatch kept.
            text: {
                frames.currentFrame;
                return strip.shell.data.hasStrip === true ? strip.shell.elapsedText() : "";
            }
            font.bold: true
            font.pixelSize: 20
            font.family: "Helvetica"
            color: "black"
        }
    }
}

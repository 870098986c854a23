pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// One release note's card: its picture, or its video's picture under a veil
// with a play mark, beside its title and the start of its description.
Item {
    id: root

    required property var note

    signal tapped

    implicitHeight: Math.max(media.visible ? media.height : 0, text.implicitHeight) + 10

    TapHandler {
        onTapped: root.tapped()
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        Rectangle {
            id: media

            objectName: "noteMedia"
            visible: root.note.hasMedia
            Layout.preferredWidth: Math.min((root.width - 32) * 0.3, 200)
            Layout.preferredHeight: Layout.preferredWidth * 9 / 16
            Layout.alignment: Qt.AlignVCenter
            radius: 5
            clip: true
            // A video's box is dark, so that its play mark reads before (or without) its picture.
            color: root.note.isVideo ? "#2b2b2b" : Theme.colors.ShimmerBg

            NoteImage {
                anchors.fill: parent
                url: root.note.imageUrl
            }
            Rectangle {
                anchors.fill: parent
                visible: root.note.isVideo
                color: Qt.rgba(0, 0, 0, 0.2)
            }
            Label {
                textFormat: Text.PlainText
                objectName: "notePlay"
                anchors.centerIn: parent
                visible: root.note.isVideo
                text: "▶"
                font.pixelSize: 30
                color: "white"
            }
        }
        ColumnLayout {
            id: text

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Label {
                textFormat: Text.PlainText
                objectName: "noteTitle"
                Layout.fillWidth: true
                text: root.note.title
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.colors.GrayText
            }
            // The description is escaped where it is cut; only the link is markup.
            Label {
                objectName: "noteDescription"
                Layout.fillWidth: true
                visible: root.note.description !== ""
                textFormat: Text.StyledText
                text: root.note.shortDescription
                      + (root.note.readMore ? "... <b><font color=\"" + Theme.colors.AccentColor + "\">Read More</font></b>" : "")
                wrapMode: Text.WordWrap
                font.pixelSize: 10
                color: Theme.colors.LightGrayText
            }
        }
    }
}

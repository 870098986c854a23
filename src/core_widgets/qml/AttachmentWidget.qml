pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtMultimedia
import Trelliq.Theme
import Trelliq.CoreWidgets

// One picked file: its picture, name and size, its upload state and the
// owner's delete and edit actions. The sheet layout is a 128 x 128 card; the
// field layout fills the box its owner gives it.
Item {
    id: root

    required property string file
    property string type
    property string extension
    property var uploadStatus
    property string name
    property real fileSize: -1
    property bool uploading: false
    property bool uploaded: false
    property bool isNotBottomSheet: false
    property var deleteItem: null
    property var editImage: null

    // The name and size stand on a band of their own over the file's art:
    // dark under white captions, light under gray ones, so either reads.
    readonly property color captionBand: rules.whiteCaption ? Qt.rgba(0, 0, 0, 0.62) : Qt.rgba(1, 1, 1, 0.88)
    readonly property color captionColor: rules.whiteCaption
        ? "white" : Theme.legibleOn(Theme.colors.LightGrayText, "#e0e0e0")

    implicitWidth: isNotBottomSheet ? 128 : 138
    implicitHeight: isNotBottomSheet ? 128 : 148

    AttachmentTile {
        id: rules
        file: root.file
        type: root.type
        extension: root.extension
        uploadStatus: root.uploadStatus
        fileSize: root.fileSize
        uploading: root.uploading
        uploaded: root.uploaded
        isNotBottomSheet: root.isNotBottomSheet
        canDelete: typeof root.deleteItem === "function"
        canEdit: typeof root.editImage === "function"
    }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.topMargin: root.isNotBottomSheet ? 5 : 10
        anchors.bottomMargin: root.isNotBottomSheet ? 5 : 10
        radius: 10
        color: root.isNotBottomSheet ? "transparent" : "white"
        border.width: root.isNotBottomSheet ? 1 : 0
        border.color: Theme.colors.BreachedSlaText
        clip: true

        MouseArea {
            anchors.fill: parent
            onClicked: rules.openFile()
        }

        Image {
            anchors.fill: parent
            visible: rules.preview === AttachmentTile.Photo
            source: visible ? "file://" + root.file : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        // The first frame of a video, shown paused.
        VideoOutput {
            id: frame
            anchors.fill: parent
            visible: rules.preview === AttachmentTile.VideoFrame
            fillMode: VideoOutput.PreserveAspectCrop
        }
        MediaPlayer {
            id: player
            source: frame.visible ? "file://" + root.file : ""
            videoOutput: frame
            onSourceChanged: if (player.source != "") player.pause()
        }
        Image {
            anchors.fill: parent
            visible: rules.preview === AttachmentTile.Asset
            source: rules.iconSource
            sourceSize.width: 256
            sourceSize.height: 256
            fillMode: Image.PreserveAspectCrop
        }
        // The generic document: a page with a few lines of text.
        Rectangle {
            anchors.centerIn: parent
            visible: rules.preview === AttachmentTile.DocumentIcon
            width: 38
            height: 50
            radius: 3
            color: "transparent"
            border.width: 3
            border.color: Theme.colors.LightGrayText
            Column {
                anchors.centerIn: parent
                spacing: 6
                Repeater {
                    model: 3
                    Rectangle { width: 20; height: 3; radius: 1; color: Theme.colors.LightGrayText }
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Qt.rgba(0, 0, 0, 0.1)
            Rectangle {
                objectName: "captionBand"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: captions.height + 14
                radius: 10
                color: root.captionBand
            }
            Column {
                id: captions
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 10
                anchors.rightMargin: 20
                anchors.bottomMargin: 7
                // A long name is cut with an ellipsis on the tile.
                Text {
                    readonly property bool mayElide: true

                    textFormat: Text.PlainText
                    objectName: "captionName"
                    width: parent.width
                    text: root.name
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: "Montserrat"
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: root.captionColor
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: rules.sizeText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: "Montserrat"
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: root.captionColor
                }
            }
        }

        // The play mark on a dark disc: it reads on a light frame and before one shows.
        Rectangle {
            anchors.centerIn: parent
            visible: rules.showsPlay
            width: 64; height: 64; radius: 32
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        GlyphIcon {
            anchors.centerIn: parent
            visible: rules.showsPlay
            width: 60; height: 60
            name: "play"
            color: "white"
            MouseArea {
                anchors.fill: parent
                enabled: !root.isNotBottomSheet
                onClicked: rules.openFile()
            }
        }

        Rectangle {
            objectName: "editControl"
            x: 6; y: 6
            width: 26; height: 26; radius: 13
            color: "white"
            visible: rules.showsEdit
            GlyphIcon { anchors.centerIn: parent; width: 16; height: 16; name: "pencil"; color: "#555555" }
            MouseArea { anchors.fill: parent; onClicked: root.editImage.call(root) }
        }
        Rectangle {
            objectName: "deleteControl"
            anchors.right: parent.right
            anchors.margins: 6
            y: 6
            width: 26; height: 26; radius: 13
            color: "white"
            visible: rules.showsDelete
            GlyphIcon { anchors.centerIn: parent; width: 14; height: 14; name: "close"; color: "#595959" }
            MouseArea { anchors.fill: parent; onClicked: root.deleteItem.call(root) }
        }
        Rectangle {
            objectName: "doneMark"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            width: 20; height: 20; radius: 10
            color: "#01A368"
            visible: rules.showsDone
            GlyphIcon { anchors.centerIn: parent; width: 14; height: 14; name: "check"; color: "white" }
        }
        Rectangle {
            objectName: "failureMark"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            width: 20; height: 20; radius: 10
            color: root.isNotBottomSheet ? "#D50000" : "#6A5A5A"
            visible: rules.showsFailure
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "!"; font.pixelSize: 13; font.bold: true; color: "white" }
            MouseArea { anchors.fill: parent; onClicked: rules.explainFailure() }
        }
        ProgressBar {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: root.uploading
            indeterminate: true
        }
    }
}

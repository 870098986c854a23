pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The attachment sheet's content: the primary and cancel buttons, the strip
// of collected files (a drop target), and the file sources; while a voice
// note is recorded, the recorder panel alone.
Item {
    id: root

    required property AttachmentSheet sheet
    property VoiceNoteRecorder recorder: null
    /// The owner's translation lookup: key and English fallback to text.
    property var translate: function(key, fallback) { return fallback }

    implicitWidth: 375
    implicitHeight: 450

    VoiceRecorderPanel {
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.recorder !== null && root.recorder.recorderVisible
        isRecording: root.recorder ? root.recorder.isRecording : false
        isPaused: root.recorder ? root.recorder.isPaused : false
        seconds: root.recorder ? root.recorder.recordSeconds : 0
        level: root.recorder ? root.recorder.amplitudeDb : -45
        translate: root.translate
        onRecordTapped: root.recorder.mainButton()
        onSendTapped: root.recorder.done()
        onDiscardTapped: root.recorder.discard()
    }

    Column {
        anchors.fill: parent
        visible: root.recorder === null || !root.recorder.recorderVisible
        spacing: 0

        Row {
            visible: !root.sheet.hasFailures
            anchors.right: parent.right
            height: 45
            spacing: 8
            rightPadding: 12
            Repeater {
                model: [
                    { key: root.sheet.uploadText, fallback: "Upload", act: function() { root.sheet.upload() } },
                    { key: "cancel", fallback: "Cancel", act: function() { root.sheet.cancel() } }
                ]
                Text {
                    id: action
                    textFormat: Text.PlainText
                    required property var modelData
                    objectName: "sheetAction:" + action.modelData.fallback
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.translate.call(root, action.modelData.key, action.modelData.fallback)
                    font.family: "Montserrat"
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    color: Theme.colors.AccentColor
                    padding: 8
                    MouseArea { anchors.fill: parent; onClicked: action.modelData.act() }
                }
            }
        }

        Item { width: 1; height: root.sheet.hasFailures ? 30 : 0 }

        Rectangle {
            objectName: "attachmentStrip"
            x: 20
            width: parent.width - 40
            height: 190
            radius: 10
            color: root.sheet.dragHovering ? Qt.rgba(0.41, 0.94, 0.68, 0.2)
                                           : Qt.rgba(Theme.colors.LightGrayText.r, Theme.colors.LightGrayText.g, Theme.colors.LightGrayText.b, 0.2)

            Rectangle {
                x: 8; y: 6
                width: 24; height: 24; radius: 12
                color: Theme.colors.Background
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: root.sheet.count
                    font.family: "Montserrat"
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.colors.AccentColor
                }
            }
            ListView {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 160
                orientation: ListView.Horizontal
                clip: true
                model: root.sheet.tiles
                ScrollBar.horizontal: ScrollBar {}
                delegate: AttachmentWidget {
                    id: tile
                    required property var modelData
                    required property int index
                    file: tile.modelData.file
                    type: tile.modelData.type
                    extension: tile.modelData.extension
                    uploadStatus: tile.modelData.uploadStatus
                    name: tile.modelData.name
                    fileSize: tile.modelData.fileSize
                    uploading: tile.modelData.uploading
                    uploaded: tile.modelData.uploaded
                    deleteItem: function() { root.sheet.deleteAt(tile.index) }
                    editImage: root.sheet.canEditImages ? function() { root.sheet.editAt(tile.index) } : null
                }
            }
            DropArea {
                anchors.fill: parent
                onEntered: root.sheet.dragHovering = true
                onExited: root.sheet.dragHovering = false
                onDropped: (drop) => root.sheet.dropFiles(drop.urls)
            }
        }

        Item { width: 1; height: 20 }

        Grid {
            visible: !root.sheet.hasFailures
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 20
            Repeater {
                model: (root.sheet.hasCamera ? [
                    { key: "takePhoto", fallback: "Take photo", tint: Theme.colors.AccentColor, glyph: "camera",
                      act: function() { root.sheet.takePhoto() } },
                    { key: "takeVideo", fallback: "Take video", tint: Theme.colors.SecondaryColor, glyph: "video",
                      act: function() { root.sheet.takeVideo() } }
                ] : []).concat([
                    { key: "recordVoice", fallback: "Record voice", tint: Theme.colors.BottomSheetBackground, glyph: "microphone",
                      act: function() { if (root.recorder) root.recorder.mainButton() } },
                    { key: "attachPhotos", fallback: "Attach photos", tint: Theme.colors.BottomSheetBackground, glyph: "image",
                      act: function() { root.sheet.attachPhotos() } },
                    { key: "selectVideo", fallback: "Select video", tint: Theme.colors.BottomSheetBackground, glyph: "film",
                      act: function() { root.sheet.selectVideo() } },
                    { key: "attachFile", fallback: "Attach file", tint: Theme.colors.DarkMain, glyph: "paperclip",
                      act: function() { root.sheet.attachFile() } }
                ])
                Column {
                    id: source
                    required property var modelData
                    width: 90
                    spacing: 6
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 50; height: 50; radius: 25
                        color: source.modelData.tint
                        GlyphIcon {
                            objectName: "attachmentChoiceIcon:" + source.modelData.key
                            anchors.centerIn: parent
                            name: source.modelData.glyph
                            color: Theme.readableOn(source.modelData.tint)
                        }
                        MouseArea { anchors.fill: parent; onClicked: source.modelData.act() }
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        objectName: "attachmentChoiceLabel:" + source.modelData.key
                        text: root.translate.call(root, source.modelData.key, source.modelData.fallback)
                        font.family: "Montserrat"
                        font.pixelSize: 12
                        color: Theme.legibleOn(Theme.colors.GrayText, Theme.colors.Background)
                    }
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            visible: root.sheet.hasFailures
            anchors.right: parent.right
            rightPadding: 20
            text: root.translate.call(root, "retry", "Retry")
            font.family: "Montserrat"
            font.pixelSize: 16
            font.weight: Font.Bold
            color: Theme.colors.PrimaryColor
            MouseArea { anchors.fill: parent; onClicked: root.sheet.retry() }
        }
    }
}

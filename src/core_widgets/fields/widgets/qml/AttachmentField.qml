import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets

// The files of an attachment field: an empty box that adds files, else up to
// nine tiles whose last slot counts the rest; above them the Add link and the
// upload state (a ring while uploading, a check mark after, a retry button
// after failures).
BaseCreateWidget {
    id: root

    required property AttachmentRow attachments

    row: attachments
    card: Column {
        width: root.width
        spacing: 6

        Row {
            objectName: "attachmentTrailing"
            anchors.right: parent.right
            visible: root.attachments.trailingControl !== "none"
            spacing: 5

            Row {
                objectName: "attachmentAddLink"
                visible: root.attachments.trailingControl !== "progress"
                spacing: 3
                PelmoraIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "addSVG"
                    width: 16
                    height: 16
                }
                Text {
                    textFormat: Text.PlainText
                    text: root.attachments.addText
                    color: Theme.colors.AccentColor
                    font.pixelSize: 14
                }
                TapHandler {
                    onTapped: root.attachments.add()
                }
            }
            ToolButton {
                objectName: "attachmentRetry"
                visible: root.attachments.trailingControl === "retry"
                implicitWidth: 24
                implicitHeight: 24
                text: "\u21bb"
                onClicked: root.attachments.retry()
            }
            BusyIndicator {
                objectName: "attachmentUploading"
                visible: root.attachments.trailingControl === "progress"
                running: visible
                implicitWidth: 20
                implicitHeight: 20
            }
            GlyphIcon {
                objectName: "attachmentUploaded"
                visible: root.attachments.trailingControl === "done"
                name: "check"
                implicitWidth: 18
                implicitHeight: 18
                color: "#2e7d32"
            }
        }

        Rectangle {
            objectName: "attachmentEmptyBox"
            visible: root.attachments.empty
            width: root.width
            height: 150
            radius: 20
            color: "transparent"
            border.width: 1
            border.color: Theme.colors.LightGrayText

            Row {
                anchors.centerIn: parent
                spacing: 8
                PelmoraIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "addSVG"
                    width: 20
                    height: 20
                }
                Text {
                    textFormat: Text.PlainText
                    text: root.attachments.addText
                    color: Theme.colors.AccentColor
                    font.pixelSize: 15
                }
            }
            TapHandler {
                onTapped: root.attachments.add()
            }
        }

        Flow {
            objectName: "attachmentTiles"
            visible: !root.attachments.empty
            width: root.width

            Repeater {
                model: root.attachments.tiles

                delegate: AttachmentWidget {
                    id: tile

                    required property var modelData
                    required property int index

                    width: 130
                    height: 130
                    isNotBottomSheet: true
                    file: tile.modelData.file
                    type: tile.modelData.type
                    extension: tile.modelData.extension
                    uploadStatus: tile.modelData.uploadStatus
                    name: tile.modelData.name
                    fileSize: tile.modelData.fileSize
                    uploading: tile.modelData.uploading
                    uploaded: tile.modelData.uploaded
                    deleteItem: () => root.attachments.removeAt(tile.index)
                    editImage: () => root.attachments.editAt(tile.index)
                }
            }

            Item {
                objectName: "attachmentMore"
                visible: root.attachments.moreCount > 0
                width: 135
                height: 125

                Rectangle {
                    x: 5
                    y: 5
                    width: 130
                    height: 120
                    radius: 10
                    color: "#EEEEEE"

                    Row {
                        anchors.centerIn: parent
                        spacing: 5
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.attachments.moreCount
                            // The tile's fill is the same light grey in both modes.
                            color: Theme.legibleOn(Theme.colors.AccentColor, "#EEEEEE")
                            font.pixelSize: 25
                        }
                        PelmoraIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "addSVG"
                            width: 20
                            height: 20
                        }
                    }
                    TapHandler {
                        onTapped: root.attachments.openAll()
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Navigation as Nav

// Every attachment of an issue as tiles: a tap downloads and opens one, the badge deletes it
// after a confirmation, the floating button adds files; back hands the list back.
// Given the files of a form's attachment field instead, it shows every one of them: a file is
// removed or its image edited, the floating button adds files as the field's Add does, and
// each change reaches the form at once.
Page {
    id: screen

    property AttachmentFieldFiles fieldFiles: null
    property string issueKey
    property var attachments: []
    property bool canDelete: false
    property int downloads: 0

    objectName: "attachmentsScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    function close() {
        Nav.Navigator.pop(screen.fieldFiles ? undefined : list.attachments)
    }

    AttachmentsScreenController {
        id: list

        issueKey: screen.issueKey
        canDelete: screen.canDelete
        attachments: screen.attachments
        confirmTitle: Texts.text("alert", "Alert")
        confirmText: Texts.text("attachmentDeleteConfirmation", "Delete Attachment")
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                ToolButton {
                    objectName: "attachmentsBack"
                    text: "\u2190"
                    onClicked: screen.close()
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: Texts.text("attachments", "Attachments")
                    font.pixelSize: 18
                    color: Theme.colors.GrayText
                }
            }
            ProgressBar {
                objectName: "attachmentsDownloading"
                Layout.fillWidth: true
                implicitHeight: 4
                visible: screen.downloads > 0
                indeterminate: true
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        anchors.topMargin: 10
        contentWidth: availableWidth

        Flow {
            width: parent.width
            padding: 5
            spacing: 10

            Repeater {
                model: screen.fieldFiles ? screen.fieldFiles.tiles : []

                delegate: AttachmentWidget {
                    id: fieldTile

                    objectName: "fieldFileTile"
                    required property var modelData
                    required property int index

                    file: fieldTile.modelData.file
                    type: fieldTile.modelData.type
                    extension: fieldTile.modelData.extension
                    uploadStatus: fieldTile.modelData.uploadStatus
                    name: fieldTile.modelData.name
                    fileSize: fieldTile.modelData.fileSize
                    uploading: fieldTile.modelData.uploading
                    uploaded: fieldTile.modelData.uploaded
                    deleteItem: () => screen.fieldFiles.removeAt(fieldTile.index)
                    editImage: () => screen.fieldFiles.editAt(fieldTile.index)
                }
            }

            Repeater {
                model: screen.fieldFiles ? [] : list.attachments

                IssueDetailsAttachmentWidget {
                    required property var modelData
                    required property int index

                    width: 100
                    height: 100
                    attachment: modelData
                    showDelete: list.canDelete && list.deleteEnabled
                    onDeleteTapped: list.remove(index)
                    onDownloadingChanged: screen.downloads += downloading ? 1 : -1
                    onFailed: message => Nav.Toasts.show(Texts.text("downloadFailed", "Download failed: ") + message)
                    onMissingAddress: Nav.Toasts.show(Texts.text("noDownloadUrl", "No download URL for this attachment."))
                    Component.onDestruction: if (downloading) screen.downloads -= 1
                }
            }
        }
    }

    RoundButton {
        objectName: "attachmentsAttach"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        contentItem: GlyphIcon {
            name: "paperclip"
            color: Theme.colors.AccentColor
        }
        ToolTip.visible: hovered
        ToolTip.text: Texts.text("attach", "Attach")
        onClicked: screen.fieldFiles ? screen.fieldFiles.add() : list.attach()
    }

    Keys.onBackPressed: screen.close()
}

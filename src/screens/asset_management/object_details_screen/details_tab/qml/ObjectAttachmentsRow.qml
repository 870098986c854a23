pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.IssueDetails

// The object's files as tiles with their delete marks, the add button, the loader while the
// list is read again and why the last change failed.
Column {
    id: files

    property var field: ({})
    property bool wide: false

    signal addFiles()
    signal deleteFile(int index)

    spacing: 8

    Button {
        objectName: "objectAttachmentsAdd"
        text: Texts.text("addAttachment", "Add attachment")
        flat: true
        onClicked: files.addFiles()
    }
    BusyIndicator {
        objectName: "objectAttachmentsLoader"
        visible: files.field.showLoader ?? false
        running: visible
        width: 24
        height: 24
    }
    Label {
        objectName: "objectAttachmentsProblem"
        visible: (files.field.problem ?? "") !== ""
        width: files.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: files.field.problem ?? ""
        color: Theme.colors.RedColor
    }
    Flow {
        width: files.width
        spacing: 8

        Repeater {
            model: files.field.attachments ?? []

            delegate: DetailsAttachment {
                required property var modelData
                required property int index

                objectName: "objectAttachment_" + index
                attachment: modelData
                wide: files.wide
                onDeleteTapped: files.deleteFile(index)
            }
        }
    }
}

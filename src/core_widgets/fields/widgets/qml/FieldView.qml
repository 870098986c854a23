import QtQuick
import Trelliq.FieldWidgets

// The view that fits one field's kind. The view is loaded from its file with
// the row handed to its required property; the file names keep this view
// free of the types of the views that hold fields of their own.
Loader {
    id: entry

    required property FieldRow field

    function show() {
        // A switch rather than a table: this runs for every field of a form.
        switch (entry.field.kind) {
        case "select": entry.setSource("SelectField.qml", {select: entry.field}); return;
        case "text": entry.setSource("TextInputField.qml", {input: entry.field}); return;
        case "date": entry.setSource("CreateDateTimeField.qml", {date: entry.field}); return;
        case "multi": entry.setSource("MultiBoxBottomSheetSelect.qml", {multi: entry.field}); return;
        case "group": entry.setSource("FieldGroup.qml", {group: entry.field}); return;
        case "timeTracking": entry.setSource("TimeTrackingField.qml", {time: entry.field}); return;
        case "markdown": entry.setSource("MarkdownBaseWidget.qml", {markdown: entry.field}); return;
        case "externalReadOnly": entry.setSource("ElementConnectReadOnlyConfig.qml", {readOnly: entry.field}); return;
        case "attachments": entry.setSource("AttachmentField.qml", {attachments: entry.field}); return;
        }
        entry.setSource("BaseCreateWidget.qml", {row: entry.field});
    }

    objectName: "field_" + entry.field.fieldId
    onFieldChanged: entry.show()
    Component.onCompleted: entry.show()
}

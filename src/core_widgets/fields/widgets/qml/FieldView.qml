import QtQuick
import Trelliq.FieldWidgets

// The view that fits one field's kind. The view is loaded from its file with
// the row handed to its required property; the file names keep this view
// free of the types of the views that hold fields of their own.
Loader {
    id: entry

    required property FieldRow field

    function show() {
        const views = {
            select: ["SelectField.qml", "select"],
            text: ["TextInputField.qml", "input"],
            date: ["CreateDateTimeField.qml", "date"],
            multi: ["MultiBoxBottomSheetSelect.qml", "multi"],
            group: ["FieldGroup.qml", "group"],
            timeTracking: ["TimeTrackingField.qml", "time"],
            markdown: ["MarkdownBaseWidget.qml", "markdown"],
            externalReadOnly: ["ElementConnectReadOnlyConfig.qml", "readOnly"],
            attachments: ["AttachmentField.qml", "attachments"]
        };
        const view = views[entry.field.kind] ?? ["BaseCreateWidget.qml", "row"];
        const properties = {};
        properties[view[1]] = entry.field;
        entry.setSource(view[0], properties);
    }

    objectName: "field_" + entry.field.fieldId
    onFieldChanged: entry.show()
    Component.onCompleted: entry.show()
}

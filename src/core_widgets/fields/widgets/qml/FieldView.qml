import QtQuick
import Trelliq.FieldWidgets

// The view that fits one field's kind.
Loader {
    id: entry

    required property FieldRow field

    objectName: "field_" + entry.field.fieldId
    sourceComponent: {
        switch (entry.field.kind) {
        case "select": return selectView;
        case "text": return textView;
        case "date": return dateView;
        case "multi": return multiView;
        case "group": return groupView;
        case "timeTracking": return timeView;
        case "markdown": return markdownView;
        case "externalReadOnly": return readOnlyView;
        }
        return rowView;
    }

    Component {
        id: selectView
        SelectField {
            width: entry.width
            select: entry.field
        }
    }
    Component {
        id: textView
        TextInputField {
            width: entry.width
            input: entry.field
        }
    }
    Component {
        id: dateView
        CreateDateTimeField {
            width: entry.width
            date: entry.field
        }
    }
    Component {
        id: multiView
        MultiBoxBottomSheetSelect {
            width: entry.width
            multi: entry.field
        }
    }
    Component {
        id: groupView
        FieldGroup {
            width: entry.width
            group: entry.field
        }
    }
    Component {
        id: timeView
        TimeTrackingField {
            width: entry.width
            time: entry.field
        }
    }
    Component {
        id: markdownView
        MarkdownBaseWidget {
            width: entry.width
            markdown: entry.field
        }
    }
    Component {
        id: readOnlyView
        ElementConnectReadOnlyConfig {
            width: entry.width
            readOnly: entry.field
        }
    }
    Component {
        id: rowView
        BaseCreateWidget {
            width: entry.width
            row: entry.field
        }
    }
}

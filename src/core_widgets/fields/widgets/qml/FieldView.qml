pragma ComponentBehavior: Bound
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
            select: entry.field as SelectRow
        }
    }
    Component {
        id: textView
        TextInputField {
            width: entry.width
            input: entry.field as TextInputRow
        }
    }
    Component {
        id: dateView
        CreateDateTimeField {
            width: entry.width
            date: entry.field as DateTimeRow
        }
    }
    Component {
        id: multiView
        MultiBoxBottomSheetSelect {
            width: entry.width
            multi: entry.field as MultiSelectRow
        }
    }
    Component {
        id: groupView
        FieldGroup {
            width: entry.width
            group: entry.field as GroupRow
        }
    }
    Component {
        id: timeView
        TimeTrackingField {
            width: entry.width
            time: entry.field as TimeTrackingRow
        }
    }
    Component {
        id: markdownView
        MarkdownBaseWidget {
            width: entry.width
            markdown: entry.field as MarkdownRow
        }
    }
    Component {
        id: readOnlyView
        ElementConnectReadOnlyConfig {
            width: entry.width
            readOnly: entry.field as ElementConnectReadOnlyRow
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

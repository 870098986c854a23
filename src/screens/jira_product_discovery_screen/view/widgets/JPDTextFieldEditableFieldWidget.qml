pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.FieldWidgets
import Trelliq.JiraProductDiscovery

// The summary or text editor: the value in the styled input, each change reported whole. Jira
// takes no line break here: Enter ends the edit and a pasted one becomes a blank.
CreateTextInput {
    id: editor

    required property jpdValue value
    required property jpdField field

    signal changed(string value)

    objectName: "jpdTextEditor"
    maxLines: 5
    leftPadding: 10
    Component.onCompleted: text = JpdEditorRules.text(value)
    onTextChanged: {
        const line = JpdEditorRules.singleLine(text);
        if (line !== text) {
            const at = cursorPosition;
            text = line;
            cursorPosition = Math.min(at, line.length);
            return;
        }
        editor.changed(text);
    }
    Keys.onReturnPressed: event => {
        event.accepted = true;
        editor.focus = false;
    }
    Keys.onEnterPressed: event => {
        event.accepted = true;
        editor.focus = false;
    }
}

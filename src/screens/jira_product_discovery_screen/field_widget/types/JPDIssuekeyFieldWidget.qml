pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// The idea's key; nothing without one.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value

    drawn: context.shown(field, isDetails) && !value.isNull

    JpdValueText {
        objectName: "jpdIssueKey"
        height: parent.height
        text: view.context.text(view.value)
    }
}

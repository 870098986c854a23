pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// How many issues the idea links; "0" without a count.
JpdFieldRow {
    id: view

    required property jpdValue value

    JpdValueText {
        objectName: "jpdLinkedIssues"
        height: parent.height
        text: view.context.wholeNumber(view.value)
    }
}

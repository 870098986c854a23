pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// The created or updated time; the caption alone without a value, nothing for a value that is
// no time.
JpdFieldRow {
    id: view

    required property jpdValue value
    readonly property string time: context.dateTime(value)

    drawn: context.shown(field, isDetails) && (value.isNull || time !== "")

    JpdValueText {
        objectName: "jpdDateTime"
        width: parent.width
        height: parent.height
        visible: view.time !== ""
        text: view.time
    }
}

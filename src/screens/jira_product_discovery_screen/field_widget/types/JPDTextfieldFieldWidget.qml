pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// A one-line text, aligned to the reading direction's start; an empty one still offers a target.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value

    Item {
        objectName: "jpdTextfield"
        width: parent.width
        height: parent.height

        JpdValueText {
            anchors.fill: parent
            anchors.margins: 8
            horizontalAlignment: view.context.rtl ? Text.AlignRight : Text.AlignLeft
            text: view.context.text(view.value)
        }
        TapHandler {
            onTapped: view.context.edit(view.ideaKey, view.field, view.value)
        }
    }
}

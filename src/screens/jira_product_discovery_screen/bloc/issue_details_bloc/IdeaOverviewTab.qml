pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Trelliq.JiraProductDiscovery

// The idea's description, then its fields in three groups: pinned, in this view, available.
ColumnLayout {
    id: overview

    required property JPDIssueDetails details
    required property JpdFieldContext fieldContext

    spacing: 10

    JPDDescriptionFieldWidget {
        Layout.fillWidth: true
        context: overview.fieldContext
        document: overview.details.description
    }
    Repeater {
        model: overview.details.groups

        IssueDetailsFieldsSection {
            required property var modelData
            required property int index

            Layout.fillWidth: true
            objectName: "ideaGroup_" + index
            title: modelData.title
            fields: modelData.fields
            expanded: overview.details.expanded[index] ?? true
            fieldContext: overview.fieldContext
            onToggled: overview.details.toggleGroup(index)
        }
    }
}

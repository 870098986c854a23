pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.ProjectsListScreen

// The type filter of the projects page: a check box per project type of the
// page's lists; a change filters the page at once.
Column {
    id: sheet

    required property ProjectsScreenAdapter adapter
    readonly property var types: adapter.kind === "ProjectsLoading" ? [] : (adapter.data.types ?? [])

    objectName: "filterProjectsSheet"
    width: parent ? parent.width : 300
    Repeater {
        model: sheet.types
        CheckDelegate {
            required property var modelData
            required property int index

            objectName: "projectTypeCheck_" + index
            width: sheet.width
            text: modelData.name
            checked: modelData.selected
            palette.text: Theme.colors.PrimaryText
            palette.windowText: Theme.colors.PrimaryText
            onToggled: sheet.adapter.setTypeSelected(index, checked)
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The Tempo Plan Time form: a spinner while the pickers' lists load; a new plan
// on the Issue or the Project tab, or the one page of an edited plan.
Page {
    id: screen

    property var issue: ({})
    property string plan
    property string day

    objectName: "planTempoTimeScreen"
    background: Rectangle { color: Theme.colors.Background }

    PlanTempoTimeAdapter {
        id: adapter

        issue: screen.issue
        plan: screen.plan
        day: screen.day
    }

    readonly property bool loaded: adapter.kind === "TempoPlantimeLoaded"

    header: Column {
        width: screen.width
        TempoTitleBar {
            title: Texts.text("planTime", "Plan Time")
            backArrow: screen.loaded
            onBack: adapter.back()
            ToolButton {
                objectName: "planTempoTimeSave"
                visible: screen.loaded && !adapter.submitting
                contentItem: GlyphIcon { name: "check"; color: Theme.colors.AccentColor }
                onClicked: adapter.submit()
            }
            BusyIndicator {
                objectName: "planTempoTimeSubmitting"
                running: visible
                visible: adapter.submitting
                width: 32
                height: 32
            }
        }
        TabBar {
            id: tabs

            objectName: "planTempoTimeTabs"
            visible: screen.loaded && !adapter.form.edit
            width: screen.width
            currentIndex: pages.currentIndex
            TabButton { objectName: "planTempoTimeIssueTab"; text: Texts.text("issue", "Issue") }
            TabButton { objectName: "planTempoTimeProjectTab"; text: Texts.text("project", "Project") }
        }
    }

    BusyIndicator {
        objectName: "planTempoTimeLoading"
        running: visible
        visible: !screen.loaded
        anchors.centerIn: parent
    }

    // The tab bar and the pages follow each other; the form hears of each change.
    SwipeView {
        id: pages

        objectName: "planTempoTimePages"
        visible: screen.loaded && !adapter.form.edit
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        onCurrentIndexChanged: adapter.setTab(currentIndex)
        clip: true

        PlanTempoTimeFields {
            adapter: adapter
            values: adapter.form.issueForm
            picker: "issue"
            prefix: "planIssue"
        }
        PlanTempoTimeFields {
            adapter: adapter
            values: adapter.form.projectForm
            picker: "project"
            prefix: "planProject"
        }
    }

    PlanTempoTimeFields {
        visible: screen.loaded && adapter.form.edit
        anchors.fill: parent
        adapter: adapter
        values: adapter.form.editForm
        picker: adapter.form.editPicker ?? ""
        prefix: "planEdit"
    }
}

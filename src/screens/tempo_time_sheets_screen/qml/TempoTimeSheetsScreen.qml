pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The timesheet frame: the title with the add and submit actions, and the week's
// list or board view below it.
Page {
    id: screen

    objectName: "tempoTimesheets"
    background: Rectangle { color: Theme.colors.Background }

    TempoTimeSheetsAdapter { id: frame }

    header: TempoTitleBar {
        title: Texts.text("tempoTimesheetsScreenTitle", "Timesheets")
        opensHomeSheet: true
        onTitleTapped: frame.openHomeSheet()
        ToolButton {
            objectName: "tempoAdd"
            contentItem: GlyphIcon { name: "plus"; color: Theme.colors.GrayText }
            onClicked: frame.openAddSheet()
        }
        ToolButton {
            objectName: "tempoSubmit"
            contentItem: GlyphIcon { name: "check"; color: Theme.colors.GrayText }
            onClicked: frame.openSubmit()
        }
    }

    Loader {
        id: body

        readonly property string bodyName: frame.data.bodyName ?? ""

        objectName: "tempoBody_" + bodyName
        anchors.fill: parent
        // The body switches this frame's mode.
        onBodyNameChanged: body.setSource(frame.data.body ?? "", Object.assign({ "frame": frame }, frame.data.bodyProperties ?? {}))
    }

    TempoAddSheet {
        objectName: "tempoAddSheet"
        parent: screen.contentItem.parent
        anchors.fill: parent
        visible: frame.addSheetOpen
        onDismissed: frame.closeAddSheet()
        onLogTime: frame.chooseLogTime()
        onPlanTime: frame.choosePlanTime()
    }
}

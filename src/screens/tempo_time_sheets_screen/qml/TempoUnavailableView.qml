pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.CoreWidgets
import Trelliq.Localization

// The page of the Tempo screens and forms when the add-on cannot be used: Tempo is
// not there to answer. "Install Now" opens its install page; pulling the view down
// tries again.
Flickable {
    id: root

    signal install()
    signal refresh()

    objectName: "tempoUnavailable"
    contentWidth: width
    contentHeight: height + 1
    boundsBehavior: Flickable.DragOverBounds
    onDragEnded: if (root.contentY < -60) root.refresh()

    EmptyState {
        width: root.width
        height: root.height
        // A clock with a warning mark: the add-on is missing.
        svgAsset: "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 120 120'><circle cx='60' cy='60' r='56' fill='#DEEBFF'/><circle cx='60' cy='60' r='30' fill='none' stroke='#0052CC' stroke-width='7'/><path d='M60 42v20l12 8' fill='none' stroke='#0052CC' stroke-width='6'/><circle cx='88' cy='88' r='14' fill='#DE350B'/><path d='M88 80v9M88 94v2' stroke='#FFFFFF' stroke-width='4'/></svg>"
        title: Texts.text("tempoTimesheetUnavailable", "Tempo Timesheet Unavailable")
        message: Texts.text("toUnlockThisFeatureOfTempo", "To unlock this feature, you must have Tempo Timesheet installed")
        actionLabel: Texts.text("installNow", "Install Now")
        actionName: "tempoInstallNow"
        action: function() { root.install(); }
    }
}

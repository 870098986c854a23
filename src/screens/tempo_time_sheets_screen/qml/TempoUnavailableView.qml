pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.CoreWidgets
import Trelliq.Localization

// The error view of the Tempo screens that load from Tempo: Tempo is not there to
// answer. "Install Now" opens its install page; pulling the view down tries again.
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
        title: Texts.text("tempoTimesheetUnavailable", "Tempo Timesheet Unavailable")
        message: Texts.text("toUnlockThisFeatureOfTempo", "To unlock this feature, you must have Tempo Timesheet installed")
        actionLabel: Texts.text("installNow", "Install Now")
        actionName: "tempoInstallNow"
        action: function() { root.install(); }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The Tempo Log Time form: a spinner while Tempo loads, the unavailable page
// when it cannot be used, else the fields Tempo's configuration asks for.
Page {
    id: screen

    property var issue: ({})
    property string plan
    property string worklog
    property string date
    /// Shown as the home page, where there is no page to go back to.
    property bool homePage: false

    objectName: "logTempoTimeScreen"
    background: Rectangle { color: Theme.colors.Background }

    LogTempoTimeAdapter {
        id: adapter

        issue: screen.issue
        plan: screen.plan
        worklog: screen.worklog
        date: screen.date
    }

    header: TempoTitleBar {
        title: Texts.text("logTime", "Log Time")
        backArrow: !screen.homePage
        onBack: adapter.back()
        ToolButton {
            objectName: "logTempoTimeSave"
            visible: adapter.kind === "TempoLogtimeBlocLoaded" && !adapter.submitting
            contentItem: GlyphIcon { name: "check"; color: Theme.colors.AccentColor }
            onClicked: adapter.submit()
        }
        BusyIndicator {
            objectName: "logTempoTimeSubmitting"
            running: visible
            visible: adapter.submitting
            width: 32
            height: 32
        }
    }

    BusyIndicator {
        objectName: "logTempoTimeLoading"
        running: visible
        visible: adapter.kind === "TempoLogtimeBlocLoading"
        anchors.centerIn: parent
    }

    TempoUnavailableView {
        visible: adapter.kind === "TempoLogtimeBlocError"
        anchors.fill: parent
        onInstall: adapter.installTempo()
        onRefresh: adapter.reload()
    }

    LogTempoTimeFields {
        objectName: "logTempoTimeFields"
        visible: adapter.kind === "TempoLogtimeBlocLoaded"
        anchors.fill: parent
        adapter: adapter
    }
}

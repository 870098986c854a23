import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.EditScreen

// The fields of one issue to change, in tabs when the quick-edit form has
// two or more; Save sends what was changed.
// The app bar's leading control and actions are components its loaders build; Qt 6.4
// cannot build bound components in another file, so they reach this file's ids through
// their creation context, which qmllint reads as unqualified.
// qmllint disable unqualified
Page {
    id: screen

    property string issueKey
    property string issueTypeId
    property string projectId
    property var issueDetails

    objectName: "editScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    EditScreenAdapter {
        id: adapter

        issueKey: screen.issueKey
        issueTypeId: screen.issueTypeId
        projectId: screen.projectId
        issueDetails: screen.issueDetails
    }

    readonly property bool loaded: adapter.kind === "EditScreenLoaded"
    readonly property string screenTitle: Texts.text("edit", "Edit") + " " + screen.issueKey

    header: AppBarWidget {
        id: bar

        objectName: "editAppBar"
        visible: adapter.kind !== "EditScreenError"
        implicitHeight: adapter.hadTabs ? 100 : 60
        title: screen.screenTitle
        tabs: screen.loaded ? adapter.tabs : []
        loading: screen.loaded && adapter.data.saving === true
        leading: Component {
            ToolButton {
                objectName: "editBack"
                text: "\u2190"
                onClicked: adapter.back()
            }
        }
        actions: Component {
            Button {
                objectName: "editSave"
                flat: true
                visible: screen.loaded
                enabled: adapter.data.saving !== true
                text: Texts.text("save", "Save")
                onClicked: adapter.save()
            }
        }
    }

    BusyIndicator {
        objectName: "editLoading"
        anchors.centerIn: parent
        visible: adapter.kind === "EditScreenLoading"
        running: visible
    }

    StackLayout {
        anchors.fill: parent
        visible: screen.loaded
        currentIndex: adapter.forms.length >= 2 ? bar.currentIndex : 0
        Repeater {
            model: adapter.forms
            EditScreenBody {
                required property FieldFormView modelData
                form: modelData
                onRefreshRequested: adapter.refresh()
            }
        }
    }

    NoResults {
        objectName: "editError"
        anchors.fill: parent
        visible: adapter.kind === "EditScreenError"
        message: "An error has occured , please try again later."
        onDragEnded: if (verticalOvershoot < -60) adapter.refresh()
    }

    Button {
        objectName: "editRetry"
        visible: adapter.kind === "EditScreenError"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        text: Texts.text("retry", "Retry")
        onClicked: adapter.refresh()
    }
}

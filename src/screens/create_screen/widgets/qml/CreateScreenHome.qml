pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.FieldWidgets
import Trelliq.CreateScreen

// Creating an issue or a request: the selectors and the chosen type's form,
// on one page or on tabs, under the form app bar with its create action.
Page {
    id: screen

    property var attachments: []
    property string selectedProjectId: ""
    property string selectedIssueTypeId: ""
    property string linkedIssueKey: ""
    property bool isSubTask: false
    property string subTaskIssueKey: ""
    property string subTaskIssueId: ""
    property string subTaskProjectId: ""

    objectName: "createScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    CreateScreenAdapter {
        id: adapter

        attachments: screen.attachments
        selectedProjectId: screen.selectedProjectId
        selectedIssueTypeId: screen.selectedIssueTypeId
        linkedIssueKey: screen.linkedIssueKey
        isSubTask: screen.isSubTask
        subTaskIssueKey: screen.subTaskIssueKey
        subTaskIssueId: screen.subTaskIssueId
        subTaskProjectId: screen.subTaskProjectId
    }

    readonly property bool loaded: adapter.kind === "CreateScreenLoaded"
    readonly property bool createShown: screen.loaded && adapter.data.createShown === true

    header: AppBarWidget {
        id: appBar

        visible: adapter.kind !== "CreateScreenInitial"
        loading: adapter.showLinearProgress
        tabs: screen.loaded ? adapter.tabs : []
        // Made from their own files: the bar's loader builds them.
        leading: adapter.hasBack ? Qt.createComponent("CreateBackButton.qml") : null
        actions: screen.createShown ? null : Qt.createComponent("CreateNoActions.qml")
        onCreateRequested: adapter.create()
    }

    BusyIndicator {
        objectName: "createLoading"
        anchors.centerIn: parent
        visible: adapter.kind === "CreateScreenLoading" || adapter.kind === "CreateScreenProjectsLoaded"
        running: visible
    }

    ColumnLayout {
        objectName: "createError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: adapter.kind === "CreateGetFieldsError" || adapter.kind === "CreateScreenLoadingError"
        spacing: 16

        Label {
            textFormat: Text.PlainText
            objectName: "createErrorMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.colors.PrimaryText
            text: adapter.kind === "CreateGetFieldsError" ? adapter.data.message
                                                          : Texts.text("getCreateProjectsError", "Error loading projects or issue types")
        }
        Button {
            objectName: "createRetry"
            Layout.alignment: Qt.AlignHCenter
            highlighted: true
            // Filled without a shadow: the software renderer drops the fill of
            // a raised button, and white on the page would not read.
            Material.elevation: 0
            // The fill as dark as it takes for the white label, in either mode.
            Material.accent: Theme.legibleOn(Theme.colors.AccentColor, "white")
            text: Texts.text("retry", "Retry")
            onClicked: adapter.retry()
        }
    }

    StackLayout {
        objectName: "createPages"
        anchors.fill: parent
        visible: screen.loaded
        currentIndex: appBar.currentIndex

        Repeater {
            model: screen.loaded ? adapter.pages : []
            CreateScreenHomeBody {
                required property QtObject modelData
                required property int index
                form: modelData as FieldFormView
                screenAdapter: adapter
                firstPage: index === 0
            }
        }
    }

    Label {
        textFormat: Text.PlainText
        objectName: "createNoFields"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        width: parent.width - 48
        visible: screen.loaded && (adapter.data.noFieldsMessage ?? "") !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.colors.PrimaryText
        text: adapter.data.noFieldsMessage ?? ""
    }

    // Over the page while the form loads; the page below stays usable.
    BusyIndicator {
        objectName: "createStackLoader"
        anchors.centerIn: parent
        width: 40
        height: 40
        visible: screen.loaded && adapter.showStackLoader
        running: visible
        enabled: false
    }
}

import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.TransitionScreen

// The form of one workflow transition: its screen fields and a comment, sent
// by the action named after the transition.
// The app bar's leading control and actions are components its loaders build; Qt 6.4
// cannot build bound components in another file, so they reach this file's ids through
// their creation context, which qmllint reads as unqualified.
// qmllint disable unqualified
Page {
    id: screen

    property string transitionName
    property string issueId
    property string issueKey
    property string statusName
    property string projectTypeKey
    property var transitionId
    /// The transition's screen fields as the picker read them, so the form needs no second read.
    property var transitionFields
    property bool isCommentRequired: false

    objectName: "transitionScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    TransitionScreenAdapter {
        id: adapter

        issueId: screen.issueId
        issueKey: screen.issueKey
        transitionId: screen.transitionId
        transitionFields: screen.transitionFields
        isCommentRequired: screen.isCommentRequired
        projectTypeKey: screen.projectTypeKey
    }

    readonly property bool formShown: adapter.kind === "TransitionLoaded" || adapter.kind === "ApplyingTransition"

    header: AppBarWidget {
        title: Texts.text("transition", "Transition")
        loading: adapter.kind === "ApplyingTransition"
        leading: Component {
            ToolButton {
                objectName: "transitionBack"
                text: "\u2190"
                onClicked: adapter.back()
            }
        }
        actions: Component {
            Button {
                objectName: "transitionApply"
                flat: true
                visible: screen.formShown
                enabled: adapter.kind === "TransitionLoaded"
                text: screen.transitionName
                onClicked: adapter.apply()
            }
        }
    }

    BusyIndicator {
        objectName: "transitionLoading"
        anchors.centerIn: parent
        visible: adapter.kind === "TransitionLoading"
        running: visible
    }

    TransitionScreenBody {
        anchors.fill: parent
        visible: screen.formShown
        form: adapter.form
    }

    NoResults {
        objectName: "transitionLoadFailed"
        anchors.fill: parent
        visible: adapter.kind === "TransitionLoadFailed"
        message: Texts.text("issueCouldNotBeLoaded", "The issue could not be loaded.")
        onDragEnded: if (verticalOvershoot < -60) adapter.retry()
    }

    Button {
        objectName: "transitionRetry"
        visible: adapter.kind === "TransitionLoadFailed"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        text: Texts.text("retry", "Retry")
        onClicked: adapter.retry()
    }
}

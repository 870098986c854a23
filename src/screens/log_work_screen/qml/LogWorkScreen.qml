pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.LogWork

// Logs time on one issue: the time tracking above a form, drawn from the
// app-wide component's states. The form's back arrow closes with the time
// tracking it shows.
Page {
    id: screen

    required property string issueKey

    objectName: "logWorkScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    LogWorkScreenAdapter {
        id: adapter

        issueKey: screen.issueKey
    }

    readonly property bool loaded: adapter.kind === "LogWorkLoaded"

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "logWorkBack"
                visible: adapter.kind !== "LogWorkLoading"
                text: "\u2190"
                onClicked: screen.loaded ? adapter.back() : adapter.close()
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: adapter.kind === "LogWorkLoading" ? 16 : 0
                textFormat: Text.PlainText
                text: Texts.text("logTime", "Log Time")
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            BusyIndicator {
                objectName: "logWorkSubmitting"
                visible: screen.loaded && adapter.form.submitting
                running: visible
                implicitWidth: 20
                implicitHeight: 20
                Layout.rightMargin: 12
            }
            ToolButton {
                objectName: "logWorkSubmit"
                visible: screen.loaded && !adapter.form.submitting
                text: Texts.text("logtime", "Log Time")
                Material.foreground: Theme.colors.AccentColor
                onClicked: adapter.form.submit()
            }
        }
    }

    Label {
        objectName: "logWorkInitial"
        anchors.centerIn: parent
        visible: adapter.kind === "LogWorkInitial"
        textFormat: Text.PlainText
        text: "initial state"
        color: Theme.colors.PrimaryText
    }

    LogWorkShimmer {
        anchors.fill: parent
        anchors.margins: 16
        visible: adapter.kind === "LogWorkLoading"
    }

    NoResults {
        objectName: "logWorkError"
        anchors.fill: parent
        visible: adapter.kind === "ErrorState"
        onDragEnded: adapter.pulled(verticalOvershoot)
    }

    LogWorkForm {
        anchors.fill: parent
        visible: screen.loaded
        form: adapter.form
        onPulled: function(overshoot) { adapter.pulled(overshoot); }
    }

    Popup {
        id: invalidData

        objectName: "logWorkInvalidData"
        visible: adapter.form.invalidDataShown
        modal: true
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 320)
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: adapter.form.dismissInvalidData()
        enter: Transition {
            NumberAnimation {
                property: "x"
                from: screen.width
                duration: Theme.animated ? 250 : 0
            }
        }
        background: Rectangle {
            radius: 10
            color: Theme.colors.Background
            border.color: Theme.colors.RedColor
        }
        contentItem: Column {
            spacing: 6
            Label {
                objectName: "logWorkInvalidDataTitle"
                textFormat: Text.PlainText
                text: Texts.text("invalidData", "Invalid Data")
                font.bold: true
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            Label {
                textFormat: Text.PlainText
                text: "(eg. 3w 4d 12h)"
                color: Theme.colors.LightGrayText
            }
        }
    }
}

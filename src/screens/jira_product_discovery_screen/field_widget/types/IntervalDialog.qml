pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The interval dialog of a screen's field views: the three headings, the mode's picker, and
// Cancel and OK (a progress circle while the save runs). A save the site refuses keeps it open.
// Each opening, asked by a field view through the context, starts afresh.
Dialog {
    id: dialog

    required property JpdFieldContext context
    property string ideaKey
    property jpdField field

    objectName: "jpdIntervalDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 12
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        color: Theme.colors.Background
        radius: 14
    }

    // The opening's own state: made as the dialog opens, gone once it has closed.
    property JpdIntervalDialog state: null

    onAboutToShow: state = opening.createObject(dialog) as JpdIntervalDialog
    onClosed: {
        state?.destroy();
        state = null;
    }

    Connections {
        target: dialog.context
        function onIntervalRequested(ideaKey: string, field: jpdField): void {
            dialog.ideaKey = ideaKey;
            dialog.field = field;
            dialog.open();
        }
    }

    Component {
        id: opening

        JpdIntervalDialog {
            context: dialog.context
            ideaKey: dialog.ideaKey
            field: dialog.field
            onClosed: dialog.close()
        }
    }

    header: RowLayout {
        spacing: 8
        Repeater {
            model: dialog.state ? dialog.state.headings : []

            HeadingWidget {
                required property int index
                required property string modelData

                Layout.fillWidth: true
                Layout.margins: 8
                text: modelData
                selected: dialog.state?.mode === index
                onTapped: if (dialog.state) dialog.state.mode = index
            }
        }
    }
    contentItem: Item {
        implicitWidth: Math.min(400, dialog.context.screenWidth - 48)
        implicitHeight: 400

        DayPicker {
            anchors.fill: parent
            visible: dialog.state?.mode === 0
            state: dialog.state
        }
        MonthPicker {
            anchors.fill: parent
            visible: dialog.state?.mode === 1
            state: dialog.state
        }
        QuarterPicker {
            anchors.fill: parent
            visible: dialog.state?.mode === 2
            state: dialog.state
        }
    }
    footer: RowLayout {
        spacing: 8
        Item {
            Layout.fillWidth: true
        }
        BusyIndicator {
            objectName: "jpdIntervalBusy"
            visible: dialog.state?.busy ?? false
            running: visible
            Layout.preferredWidth: 25
            Layout.preferredHeight: 25
            Layout.margins: 8
        }
        Button {
            objectName: "jpdIntervalCancel"
            visible: !(dialog.state?.busy ?? false)
            flat: true
            text: dialog.context.translate("cancel", "Cancel")
            onClicked: dialog.state?.cancel()
        }
        Button {
            objectName: "jpdIntervalOk"
            visible: !(dialog.state?.busy ?? false)
            flat: true
            text: dialog.context.translate("ok", "OK")
            onClicked: dialog.state?.ok()
        }
    }
}

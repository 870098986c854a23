pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The Log Time form's worker: the user the time goes to, the account's own until
// another is picked; a tap opens the site's user search.
Column {
    id: worker

    required property LogTempoTimeAdapter adapter
    readonly property var form: worker.adapter.form

    spacing: 6

    Label {
        textFormat: Text.PlainText
        text: Texts.text("user", "User") + " *"
        color: Theme.colors.GrayText
        font.pixelSize: 14
    }
    Rectangle {
        objectName: "logTempoTimeWorkerBox"
        width: worker.width
        height: 48
        radius: 4
        color: Theme.colors.TextFieldBackground
        TapHandler { onTapped: worker.adapter.openWorkerSearch() }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            NetworkImage {
                objectName: "logTempoTimeWorkerAvatar"
                visible: worker.form.workerAvatar !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                round: true
                url: worker.form.workerAvatar
            }
            Label {
                objectName: "logTempoTimeWorkerName"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: worker.form.workerName
                color: Theme.colors.PrimaryText
                font.pixelSize: 15
            }
        }
    }

    Popup {
        objectName: "logTempoTimeWorkerSheet"
        parent: Overlay.overlay
        visible: worker.adapter.workerSheet !== null
        modal: true
        focus: true
        enter: null
        exit: null
        padding: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height * 0.8 : 0
        y: parent ? parent.height - height : 0
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onClosed: worker.adapter.closeWorkerSearch()
        background: Rectangle { color: Theme.colors.TextFieldBackground; radius: 16 }

        Repeater {
            model: worker.adapter.workerSheet ? [worker.adapter.workerSheet] : []
            SearchBottomSheet {
                required property BaseSearchBottomSheet modelData
                objectName: "logTempoTimeWorkerSearch"
                anchors.fill: parent
                focus: true
                sheet: modelData
            }
        }
    }
}

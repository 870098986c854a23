pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme as T
import Trelliq.Updates as Updates

// The update toast at the bottom: it stays until closed or its action is used.
Rectangle {
    id: bar

    readonly property Updates.UpdateToast toast: Updates.UpdateManager.toast

    objectName: "updateToastBar"
    visible: bar.toast.visible
    width: Math.min(parent ? parent.width - 16 : 640, 640)
    height: row.implicitHeight + 16
    radius: 5
    color: T.Theme.colors.SecondaryColor

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 8
        Label {
            Layout.fillWidth: true
            text: bar.toast.message
            color: "white"
            font.pointSize: 14
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "toastAction"
            visible: bar.toast.showActionButton
            flat: true
            text: bar.toast.actionLabel
            palette.buttonText: "white"
            font.pointSize: 14
            font.weight: Font.DemiBold
            onClicked: bar.toast.runAction()
        }
        ToolButton {
            objectName: "toastClose"
            text: "\u2715"
            palette.buttonText: "white"
            onClicked: bar.toast.close()
        }
    }
}

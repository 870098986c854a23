pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// A person: the avatar and name, or a silhouette and "Unassigned" without one; the caption and
// the person edit the field. A person the project lacks leaves the caption alone.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value
    readonly property var look: context.user(value)

    onCaptionTapped: view.context.edit(view.ideaKey, view.field, view.value)

    Row {
        objectName: "jpdUser"
        anchors.verticalCenter: parent.verticalCenter
        visible: !view.look.present || view.look.known
        spacing: 10
        layoutDirection: view.context.rtl ? Qt.RightToLeft : Qt.LeftToRight

        Item {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter

            NetworkImage {
                id: avatar

                objectName: "jpdUserAvatar"
                anchors.fill: parent
                visible: view.look.present
                round: true
                url: view.look.avatar
            }
            Text {
                objectName: "jpdUserIcon"
                anchors.centerIn: parent
                visible: !view.look.present || avatar.status === NetworkImageItem.Error
                text: view.look.present ? "\u24D8" : "\u{1F464}"
                font.pixelSize: 16
                color: Theme.colors.PrimaryText
            }
        }
        JpdValueText {
            width: view.context.tablet && view.context.grouped ? 120 : implicitWidth
            text: view.look.present ? view.look.name : view.context.translate("Unassigned", "Unassigned")
        }
        TapHandler {
            onTapped: view.context.edit(view.ideaKey, view.field, view.value)
        }
    }
}

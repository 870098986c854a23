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

    captionTappable: true
    onCaptionTapped: view.context.edit(view.ideaKey, view.field, view.value)

    Row {
        objectName: "jpdUser"
        anchors.verticalCenter: parent.verticalCenter
        visible: !view.look.present || view.look.known
        spacing: 10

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
            SvgImage {
                objectName: "jpdUserIcon"
                anchors.fill: parent
                visible: !view.look.present || avatar.status === NetworkImageItem.Error
                // A person's silhouette without a value, a circled "!" for an avatar that failed.
                svg: "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path fill='" + Theme.colors.PrimaryText + "' d='"
                     + (view.look.present ? "M11 15h2v2h-2zm0-8h2v6h-2zm1-5C6.47 2 2 6.5 2 12a10 10 0 1 0 10-10zm0 18a8 8 0 1 1 0-16 8 8 0 0 1 0 16z"
                                          : "M12 12a4 4 0 1 0 0-8 4 4 0 0 0 0 8zm0 2c-2.67 0-8 1.34-8 4v2h16v-2c0-2.66-5.33-4-8-4z")
                     + "'/></svg>"
            }
        }
        JpdValueText {
            width: view.context.tablet && view.context.grouped ? 120 : implicitWidth
            text: view.look.present ? view.look.name : view.context.translate("Unassigned", "Unassigned")
        }
        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.edit(view.ideaKey, view.field, view.value)
        }
    }
}

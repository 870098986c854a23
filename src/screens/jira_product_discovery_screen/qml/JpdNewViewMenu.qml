pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The kinds of view a new one can be, at the touch point; a choice creates a view of that kind
// in the view set.
Menu {
    id: menu

    required property JiraProductDiscoveryAdapter discovery
    property string viewSetId

    objectName: "jpdNewViewMenu"
    parent: Overlay.overlay

    // The point is in the overlay's coordinates.
    function openAt(point: point, viewSetId: string): void {
        menu.viewSetId = viewSetId;
        menu.popup(point.x, point.y);
    }

    Instantiator {
        model: menu.discovery.newViewKinds
        delegate: MenuItem {
            id: item

            required property var modelData

            objectName: "jpdNewView_" + modelData.kind
            height: 48
            contentItem: RowLayout {
                spacing: 10
                JpdFieldIcon {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    name: item.modelData.icon
                    color: Theme.colors.AccentColor
                }
                Label {
                    Layout.preferredWidth: 200
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: item.modelData.label
                    font: JPDTheme.jpdFieldsValuesStyle.font
                    color: JPDTheme.jpdFieldsValuesStyle.color
                }
            }
            onTriggered: menu.discovery.createView(item.modelData.kind, menu.viewSetId)
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object as MenuItem)
        onObjectRemoved: (index, object) => menu.removeItem(object as MenuItem)
    }
}

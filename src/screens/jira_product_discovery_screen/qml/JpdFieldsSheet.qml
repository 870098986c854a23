pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The fields sheet: the view's fields in order, each with a switch and dragged by its handle,
// then the project's other fields with their switches. Its state is made afresh each time it
// opens.
JpdSheetPanel {
    id: panel

    required property JiraProductDiscoveryAdapter discovery
    readonly property real rowHeight: 50

    title: controller.text("fields", "Fields")
    onAboutToShow: {
        controller.discovery = null;
        controller.discovery = panel.discovery;
    }

    FieldsBottomSheet {
        id: controller

        objectName: "fieldsController"
    }

    component FieldSwitch: Switch {
        scale: 0.7
        Material.accent: JPDTheme.switchActiveColorFieldsBottomSheetColor
    }

    JpdSheetSearch {
        objectName: "fieldsSheetSearch"
        sheet: controller
        placeholderText: controller.text("searchAllProjectFields", "Search all project fields")
        focus: true
    }
    Label {
        Layout.topMargin: 10
        textFormat: Text.PlainText
        text: controller.text("fieldsInThisView", "Fields in this view") + " (" + controller.viewRows.length + ")"
        font.bold: true
        color: Theme.colors.PrimaryText
    }
    Label {
        visible: controller.viewRows.length === 0
        textFormat: Text.PlainText
        text: controller.text("noMatchesFound", "No matches found")
        color: Theme.colors.GrayText
    }
    Column {
        Layout.fillWidth: true

        Repeater {
            model: controller.viewRows
            delegate: Item {
                id: viewRow

                required property var modelData
                required property int index

                objectName: "fieldsViewRow_" + index
                width: parent.width
                height: panel.rowHeight
                z: drag.active ? 1 : 0
    
                RowLayout {
                    id: content

                    width: parent.width
                    height: parent.height
                    y: drag.active ? drag.translation.y : 0
                    spacing: 5
                    GlyphIcon {
                        objectName: "fieldsDragHandle_" + viewRow.index
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        name: "menu"
                        color: Theme.colors.AccentColor

                        DragHandler {
                            id: drag

                            target: null
                            xAxis.enabled: false
                            onActiveChanged: {
                                if (active)
                                    return;
                                // Rows moved over, counted before the dragged one is taken out.
                                const rows = Math.round(Math.abs(translation.y) / panel.rowHeight);
                                const to = translation.y > 0 ? viewRow.index + rows + 1 : viewRow.index - rows;
                                if (rows > 0)
                                    controller.move(viewRow.index, Math.max(0, to));
                            }
                        }
                    }
                    JpdFieldIcon {
                        name: viewRow.modelData.icon
                        color: Theme.colors.GrayText
                    }
                    Label {
                        Layout.preferredWidth: panel.tablet ? 160 : panel.parent.width * 0.6
                        textFormat: Text.PlainText
                        text: viewRow.modelData.label
                        elide: Text.ElideRight
                        color: Theme.colors.PrimaryText
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    FieldSwitch {
                        objectName: "fieldsViewSwitch_" + viewRow.index
                        checked: viewRow.modelData.locked || viewRow.modelData.selected
                        opacity: viewRow.modelData.locked ? 0.5 : 1
                        onToggled: {
                            controller.toggleView(viewRow.index);
                            checked = Qt.binding(() => viewRow.modelData.locked || viewRow.modelData.selected);
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 0.5
        color: Theme.colors.LightGrayText
    }
    Label {
        textFormat: Text.PlainText
        text: controller.text("availableFields", "Available fields") + " (" + controller.availableRows.length + ")"
        font.bold: true
        color: Theme.colors.PrimaryText
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: controller.text("toggleAFieldToAddItToThisView", "Toggle a field to add it to this view.")
        color: Theme.colors.GrayText
    }
    Label {
        visible: controller.availableRows.length === 0
        textFormat: Text.PlainText
        text: controller.text("noMatchesFound", "No matches found")
        color: Theme.colors.GrayText
    }
    Repeater {
        model: controller.availableRows
        delegate: RowLayout {
            id: availableRow

            required property var modelData
            required property int index

            objectName: "fieldsAvailableRow_" + index
            Layout.fillWidth: true
            Layout.preferredHeight: panel.rowHeight
            Item {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 24
                JpdFieldIcon {
                    anchors.centerIn: parent
                    name: availableRow.modelData.icon
                    color: Theme.colors.GrayText
                }
            }
            Label {
                Layout.preferredWidth: panel.tablet ? 180 : panel.parent.width * 0.7
                textFormat: Text.PlainText
                text: availableRow.modelData.label
                elide: Text.ElideRight
                // A kind not shown here yet is dimmed, still legible.
                color: availableRow.modelData.comingSoon ? Theme.legibleOn(Theme.colors.Hint, Theme.colors.Background)
                                                         : Theme.colors.PrimaryText
            }
            Item {
                Layout.fillWidth: true
            }
            FieldSwitch {
                objectName: "fieldsAvailableSwitch_" + availableRow.index
                checked: availableRow.modelData.selected
                onToggled: {
                    controller.toggleAvailable(availableRow.index);
                    checked = Qt.binding(() => availableRow.modelData.selected);
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The sort sheet: the sorters in priority order, each with its direction and delete buttons,
// Clear All, and the fields that can be added. Its state is made afresh each time it opens.
JpdSheetPanel {
    id: panel

    required property JiraProductDiscoveryAdapter discovery

    title: controller.text("sort", "Sort")
    onAboutToShow: {
        controller.discovery = null;
        controller.discovery = panel.discovery;
    }

    SortBottomSheet {
        id: controller

        objectName: "sortController"
    }

    // The bin of the sort sheet: removes its sorter.
    component DeleteIconButton: ToolButton {
        contentItem: GlyphIcon {
            name: "trash"
            color: Theme.colors.GrayText
        }
    }

    JpdSheetSearch {
        objectName: "sortSheetSearch"
        visible: controller.sorters.length === 0
        sheet: controller
        focus: visible
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: controller.text("SelectTheFieldsYouWantToUseToSortIdeasInThisView",
                              "Select the fields you want to use to sort ideas in this view")
        color: Theme.colors.GrayText
    }
    Label {
        visible: controller.sorters.length === 0
        Layout.topMargin: 15
        textFormat: Text.PlainText
        text: controller.text("sortBy", "Sort by")
        font.bold: true
        color: Theme.colors.PrimaryText
    }
    Repeater {
        model: controller.sorters
        delegate: ColumnLayout {
            id: block

            required property var modelData
            required property int index

            Layout.fillWidth: true
            spacing: 5
            Label {
                textFormat: Text.PlainText
                text: block.modelData.title
                font.bold: true
                color: Theme.colors.PrimaryText
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                spacing: 10
                JpdFieldIcon {
                    name: block.modelData.icon
                    color: Theme.colors.GrayText
                }
                Label {
                    objectName: "sorterName_" + block.index
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: block.modelData.name
                    font.bold: true
                    elide: Text.ElideRight
                    color: Theme.colors.GrayText
                }
                ToolButton {
                    objectName: "sorterDirection_" + block.index
                    contentItem: GlyphIcon {
                        name: block.modelData.ascending ? "chevronUp" : "chevronDown"
                        color: Theme.colors.GrayText
                    }
                    onClicked: controller.flip(block.index)
                }
                DeleteIconButton {
                    objectName: "sorterDelete_" + block.index
                    onClicked: controller.remove(block.index)
                }
            }
        }
    }
    Button {
        objectName: "sortClearAll"
        visible: controller.sorters.length > 0
        Layout.alignment: Qt.AlignRight
        flat: true
        text: controller.text("clearAll", "Clear All")
        onClicked: controller.clearAll()
    }
    Label {
        visible: controller.sorters.length > 0
        textFormat: Text.PlainText
        text: controller.text("thenBy", "then by")
        font.bold: true
        color: Theme.colors.PrimaryText
    }
    JpdSheetSearch {
        objectName: "sortSheetSearchMore"
        visible: controller.sorters.length > 0
        sheet: controller
    }
    Repeater {
        model: controller.fields
        delegate: FilterListTile {
            required property var modelData
            required property int index

            objectName: "sortField_" + index
            Layout.fillWidth: true
            name: modelData.name
            fieldIcon: modelData.icon
            onClicked: controller.add(index)
        }
    }
}

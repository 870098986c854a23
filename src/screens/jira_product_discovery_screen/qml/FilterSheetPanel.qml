pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The filter sheet: on a tablet a panel 300 wide at the trailing edge, on a phone the whole
// width, as high as the screen. Its state is made afresh each time it opens.
Popup {
    id: panel

    required property JiraProductDiscoveryAdapter discovery
    readonly property bool tablet: Math.min(parent.width, parent.height) > 600

    parent: Overlay.overlay
    modal: true
    padding: 16
    height: parent.height
    width: tablet ? 300 : parent.width
    // The trailing edge: the left one when the app runs right to left.
    x: tablet && !mirrored ? parent.width - width : 0
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 300
        }
    }
    background: Rectangle {
        color: Theme.colors.Background
    }

    // Each opening starts the sheet's state afresh.
    onAboutToShow: {
        search.text = "";
        controller.discovery = null;
        controller.discovery = panel.discovery;
    }

    FilterBottomSheet {
        id: controller

        objectName: "filterController"
    }

    Flickable {
        id: body

        objectName: "filterSheet"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column

            width: body.width
            spacing: 5

            Item {
                Layout.preferredHeight: 44
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "filterSheetTitle"
                    visible: panel.tablet
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: controller.text("filter", "Filter")
                    font.bold: true
                    font.pixelSize: 20
                    color: Theme.colors.PrimaryText
                }
                ToolButton {
                    objectName: "filterSheetClose"
                    Layout.alignment: panel.tablet ? Qt.AlignRight : Qt.AlignLeft
                    icon.source: ""
                    contentItem: GlyphIcon {
                        name: "close"
                        color: Theme.colors.PrimaryText
                    }
                    onClicked: panel.close()
                }
            }
            TextField {
                id: search

                objectName: "filterSheetSearch"
                visible: !controller.choosing
                Layout.fillWidth: true
                placeholderText: controller.text("searchForAField", "Search field")
                placeholderTextColor: Theme.colors.GrayText
                onTextEdited: controller.search(text)
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: controller.text("addAFilterToControlWhichIdeasToShowInThisView",
                                 "Add a filter to control which ideas to show in this view")
                color: Theme.colors.GrayText
            }
            Label {
                visible: controller.filters.length === 0
                textFormat: Text.PlainText
                text: controller.text("filterBy", "Filter by")
                font.bold: true
                color: Theme.colors.PrimaryText
            }
            Repeater {
                model: controller.choosing ? [] : controller.filters
                delegate: ColumnLayout {
                    id: block

                    required property var modelData
                    required property int index

                    Layout.fillWidth: true
                    spacing: 5
                    Label {
                        textFormat: Text.PlainText
                        text: block.index === 0 ? controller.text("filterBy", "Filter by") : controller.text("thenBy", "then by")
                        font.bold: true
                        color: Theme.colors.PrimaryText
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 50
                        ItemDelegate {
                            objectName: "filterRow_" + block.index
                            Layout.fillWidth: true
                            onClicked: controller.pickFilter(block.index)
                            contentItem: RowLayout {
                                spacing: 10
                                JpdFieldIcon {
                                    name: block.modelData.icon
                                    color: Theme.colors.GrayText
                                }
                                Label {
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: block.modelData.name
                                    font.bold: true
                                    elide: Text.ElideRight
                                    color: Theme.colors.GrayText
                                }
                            }
                        }
                        ToolButton {
                            objectName: "filterDelete_" + block.index
                            contentItem: GlyphIcon {
                                name: "trash"
                                color: Theme.colors.AccentColor
                            }
                            onClicked: controller.remove(block.index)
                        }
                    }
                }
            }
            Button {
                objectName: "filterClearAll"
                visible: controller.filters.length > 0
                Layout.alignment: Qt.AlignRight
                flat: true
                text: controller.text("clearAll", "Clear All")
                onClicked: controller.clearAll()
            }
            Label {
                visible: controller.choosing
                textFormat: Text.PlainText
                text: controller.chosenName
                font.bold: true
                color: Theme.colors.PrimaryText
            }
            Repeater {
                model: controller.choosing ? [] : controller.fields
                delegate: FilterListTile {
                    required property var modelData
                    required property int index

                    objectName: "filterField_" + index
                    Layout.fillWidth: true
                    name: modelData.name
                    fieldIcon: modelData.icon
                    onClicked: controller.pickField(index)
                }
            }
            Repeater {
                model: controller.choices
                delegate: FilterChoiceRow {
                    objectName: "filterChoice_" + index
                    Layout.fillWidth: true
                    sheet: controller
                    maxTextWidth: panel.tablet ? 200 : panel.width * 0.7
                }
            }
            Button {
                objectName: "filterDone"
                visible: controller.choosing
                Layout.alignment: Qt.AlignRight
                flat: true
                text: controller.text("done", "Done")
                onClicked: controller.done()
            }
        }
    }
}

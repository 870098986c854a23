pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization as L
import Trelliq.CloudIssueListProjectViewMode

// The columns: the shown fields, dragged into their order by their handles,
// and the others; a switch shows or hides a field; the search narrows both.
ListSheet {
    id: sheet

    required property CloudIssueListAdapter list

    readonly property var groups: list.fieldGroups
    readonly property int rowHeight: 44

    objectName: "cloudIssueListFieldsSheet"
    snaps: [1.0]
    // A tablet has it as the panel at the trailing edge.
    panelOnTablet: true
    rightToLeft: L.AppTexts.rightToLeft
    title: "Fields"
    onAboutToShow: search.text = ""

    Flickable {
        anchors.fill: parent
        anchors.margins: 12
        contentHeight: column.height + 120
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: parent.width
            spacing: 0

            // The panel has no handle to drag away: a cross closes it.
            Item {
                visible: sheet.asPanel
                width: parent.width
                height: visible ? closeButton.height : 0
                ToolButton {
                    id: closeButton

                    objectName: "fieldsSheetClose"
                    anchors.right: parent.right
                    onClicked: sheet.close()
                    contentItem: GlyphIcon {
                        name: "close"
                        color: Theme.colors.GrayText
                    }
                }
            }
            TextField {
                id: search

                objectName: "fieldsSheetSearch"
                width: parent.width
                height: 45
                placeholderText: "Search all project fields"
                placeholderTextColor: Theme.colors.Hint
                onTextChanged: sheet.list.fieldSearch(text)
            }
            Item {
                width: 1
                height: 8
            }
            Label {
                textFormat: Text.PlainText
                objectName: "fieldsSheetShownTitle"
                text: "Fields in this view (" + (sheet.groups.shownCount ?? 0) + ")"
                color: Theme.colors.GrayText
                font.bold: true
            }
            Repeater {
                model: sheet.groups.shown ?? []
                delegate: Item {
                    id: shownRow

                    required property var modelData
                    required property int index

                    objectName: "fieldsSheetShown_" + modelData.fieldId
                    width: column.width
                    height: sheet.rowHeight
                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 2
                        GlyphIcon {
                            objectName: "fieldsSheetHandle"
                            anchors.verticalCenter: parent.verticalCenter
                            name: "menu"
                            width: 18
                            height: 18
                            color: Theme.colors.AccentColor
                            MouseArea {
                                property real startY: 0

                                anchors.fill: parent
                                anchors.margins: -8
                                preventStealing: true
                                onPressed: mouse => startY = mouse.y
                                onReleased: mouse => {
                                    const steps = Math.round((mouse.y - startY) / sheet.rowHeight);
                                    const last = (sheet.groups.shown ?? []).length - 1;
                                    sheet.list.moveField(shownRow.index, Math.max(0, Math.min(last, shownRow.index + steps)));
                                }
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 18 - toggleOn.width - 8
                            elide: Text.ElideRight
                            text: shownRow.modelData.name
                            color: Theme.colors.GrayText
                        }
                        Switch {
                            id: toggleOn

                            objectName: "fieldsSheetSwitch_" + shownRow.modelData.fieldId
                            anchors.verticalCenter: parent.verticalCenter
                            scale: 0.7
                            checked: true
                            onToggled: sheet.list.toggleField(shownRow.modelData.fieldId)
                        }
                    }
                }
            }
            Item {
                width: 1
                height: 24
            }
            Label {
                textFormat: Text.PlainText
                objectName: "fieldsSheetAvailableTitle"
                text: "Available fields (" + (sheet.groups.availableCount ?? 0) + ")"
                color: Theme.colors.GrayText
                font.bold: true
            }
            Item {
                width: 1
                height: 8
            }
            Label {
                textFormat: Text.PlainText
                text: "Toggle a field to add it to this view"
                color: Theme.colors.LightGrayText
            }
            Repeater {
                model: sheet.groups.available ?? []
                delegate: Item {
                    id: availableRow

                    required property var modelData

                    objectName: "fieldsSheetAvailable_" + modelData.fieldId
                    width: column.width
                    height: sheet.rowHeight
                    Label {
                        textFormat: Text.PlainText
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - toggleOff.width - 24
                        elide: Text.ElideRight
                        text: availableRow.modelData.name
                        color: Theme.colors.GrayText
                    }
                    Switch {
                        id: toggleOff

                        objectName: "fieldsSheetSwitch_" + availableRow.modelData.fieldId
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        scale: 0.7
                        checked: false
                        onToggled: sheet.list.toggleField(availableRow.modelData.fieldId)
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The sheet that edits one field of an idea: its title, a search over the lists, the field's
// editor or its list of choices, and Done, a progress circle while the value is saved.
ListSheet {
    id: sheet

    required property JiraProductDiscoveryAdapter discovery

    objectName: "jpdEditSheet"
    snaps: [0.6, 1.0]
    dialogOnTablet: false
    onClosed: controller.dismissed()

    // A tap on an editable field: the sheet opens when the field may be edited.
    function edit(ideaKey: string, field: jpdField, value: jpdValue): void {
        if (controller.editIssue(ideaKey, field, value))
            sheet.open();
    }

    EditJPDIssues {
        id: controller

        objectName: "editController"
        discovery: sheet.discovery
        onCloseRequested: sheet.close()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 0
        spacing: 10

        Label {
            objectName: "jpdEditTitle"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: controller.title
            font: JPDTheme.jpdFieldsBottomSheetTextStyle.font
            color: Theme.colors.GrayText
        }
        TextField {
            id: search

            objectName: "jpdEditSearch"
            visible: controller.editor === "list"
            Layout.fillWidth: true
            Layout.preferredHeight: 45
            placeholderText: sheet.discovery.translate("searchAllProjectFields", "Search all project fields")
            placeholderTextColor: Theme.colors.GrayText
            leftPadding: 36
            onTextEdited: controller.search(text)
            Connections {
                target: controller
                function onChanged(): void {
                    if (search.text !== controller.searchText)
                        search.text = controller.searchText;
                }
            }
            GlyphIcon {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: "search"
                color: Theme.colors.AccentColor
            }
        }
        Loader {
            objectName: "jpdEditEditor"
            active: sheet.opened && controller.editor !== "list" && controller.editor !== ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: controller.editor === "text" ? textEditor
                             : controller.editor === "slider" ? sliderEditor : ratingEditor
        }
        ListView {
            objectName: "jpdEditRows"
            visible: controller.editor === "list"
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: controller.rows
            delegate: JpdEditIdeaRow {
                oneChoice: controller.oneChoice
                onChosen: index => controller.choose(index)
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40

            BusyIndicator {
                objectName: "jpdEditSaving"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 25
                height: 25
                visible: controller.saving
                running: visible
            }
            // The pill of the view sheets, labelled Done.
            Rectangle {
                objectName: "jpdEditDone"
                anchors.right: parent.right
                visible: !controller.saving
                width: 120
                height: 40
                radius: 50
                color: Theme.colors.SelectedChip

                Label {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: sheet.discovery.translate("done", "Done")
                    font: JPDTheme.jpdClearChosenFieldsButtonTextStyle.font
                    color: Theme.colors.AccentColor
                }
                TapHandler {
                    onTapped: controller.done()
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }

    Component {
        id: textEditor

        JPDTextFieldEditableFieldWidget {
            value: controller.value
            field: controller.field
            onChanged: text => controller.report(text)
        }
    }
    Component {
        id: sliderEditor

        JPDSliderEditableFieldWidget {
            value: controller.value
            field: controller.field
            onChanged: position => controller.report(position)
        }
    }
    Component {
        id: ratingEditor

        JPDRatingEditableFieldWidget {
            value: controller.value
            field: controller.field
            onChanged: rating => controller.report(rating)
        }
    }
}

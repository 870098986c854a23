pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The project field of the Plan Time form: the project shown or a hint; a tap
// opens the sheet of projects searched by name, the cross drops the project.
Column {
    id: picker

    required property string label
    required property string hint
    property var initialProject
    property var projects: []

    signal projectSelected(var project)
    signal projectCleared()

    spacing: 10

    ProjectPickerController {
        id: controller

        initialProject: picker.initialProject
        projects: picker.projects
        onProjectSelected: project => picker.projectSelected(project)
        onProjectCleared: picker.projectCleared()
    }

    Row {
        spacing: 5
        Label {
            textFormat: Text.PlainText
            text: picker.label
            color: Theme.colors.PrimaryColor
            font.pixelSize: 14
        }
        Label {
            textFormat: Text.PlainText
            text: "*"
            color: Theme.colors.RedColor
            font.pixelSize: 14
        }
        TapHandler { onTapped: controller.openSheet() }
    }
    Rectangle {
        id: box

        objectName: "tempoProjectPicker"
        readonly property bool shown: controller.pickedProject !== undefined && controller.pickedProject !== null

        width: picker.width
        height: 60
        radius: 4
        color: Theme.colors.TextFieldBackground
        TapHandler { onTapped: controller.openSheet() }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: projectClear.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
            NetworkImage {
                visible: box.shown && (controller.pickedProject.iconUrl ?? "") !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 25
                height: 25
                round: true
                url: box.shown ? controller.imageUrl(controller.pickedProject.iconUrl ?? "") : ""
            }
            Label {
                objectName: "tempoProjectPickerKey"
                visible: box.shown
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: box.shown ? controller.pickedProject.key : ""
                color: Theme.colors.AccentColor
                font.pixelSize: 15
                font.weight: Font.Medium
            }
            Label {
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: box.shown ? controller.pickedProject.summary : picker.hint
                color: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.TextFieldBackground)
                font.pixelSize: 14
            }
        }
        ToolButton {
            id: projectClear

            objectName: "tempoProjectPickerClear"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // The arrow takes its own taps and does nothing.
            onClicked: if (box.shown) controller.clear()
            contentItem: GlyphIcon {
                name: box.shown ? "close" : "chevronDown"
                color: box.shown ? Theme.colors.GrayText : Theme.colors.AccentColor
            }
        }
    }

    Popup {
        id: sheet

        objectName: "tempoProjectPickerSheet"
        parent: Overlay.overlay
        visible: controller.open
        modal: true
        width: parent ? parent.width : 0
        height: parent ? parent.height * 0.8 : 0
        y: parent ? parent.height - height : 0
        padding: 0
        // Each opening starts with an empty search.
        onOpened: searchField.clear()
        onClosed: if (controller.open) controller.closeSheet()
        background: Rectangle { color: Theme.colors.TextFieldBackground; radius: 16 }

        Column {
            id: body

            anchors.fill: parent
            topPadding: 12
            spacing: 15

            Row {
                width: body.width
                ToolButton {
                    objectName: "tempoProjectPickerBack"
                    contentItem: GlyphIcon { name: "back"; color: Theme.colors.GrayText }
                    onClicked: controller.closeSheet()
                }
                TextField {
                    id: searchField

                    objectName: "tempoProjectPickerSearch"
                    width: body.width - 2 * 48
                    placeholderText: Texts.text("startTypingHere", "Start typing here")
                    placeholderTextColor: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.TextFieldBackground)
                    focus: true
                    onTextEdited: controller.search(searchField.text)
                }
                ToolButton {
                    objectName: "tempoProjectPickerSearchClear"
                    visible: searchField.text !== ""
                    contentItem: GlyphIcon { name: "close"; color: Theme.colors.GrayText }
                    // Empties the text only: the rows stay as the last search left them.
                    onClicked: searchField.clear()
                }
            }
            Label {
                objectName: "tempoProjectPickerNone"
                visible: controller.shownProjects.length === 0
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: Texts.text("noProjects", "No projects")
                color: Theme.colors.AccentColor
                font.pixelSize: 16
                font.weight: Font.Medium
            }
            ListView {
                objectName: "tempoProjectPickerRows"
                visible: controller.shownProjects.length > 0
                width: body.width
                height: body.height - y
                clip: true
                spacing: 15
                model: controller.shownProjects
                delegate: ItemDelegate {
                    id: row

                    required property var modelData
                    required property int index

                    objectName: "tempoProjectRow_" + row.modelData.key
                    width: ListView.view.width
                    height: 45
                    padding: 4
                    onClicked: controller.choose(row.index)
                    background: Rectangle { color: Theme.colors.TextFieldBackground }
                    contentItem: Row {
                        spacing: 10
                        NetworkImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 25
                            height: 25
                            url: controller.imageUrl(row.modelData.iconUrl ?? "")
                        }
                        Column {
                            width: row.width - 45
                            anchors.verticalCenter: parent.verticalCenter
                            Label {
                                textFormat: Text.PlainText
                                text: row.modelData.key
                                color: Theme.colors.AccentColor
                                font.pixelSize: 15
                                font.weight: Font.Medium
                            }
                            Label {
                                width: parent.width
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                text: row.modelData.summary
                                color: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.TextFieldBackground)
                                font.pixelSize: 14
                            }
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.SettingsScreen

// The app's languages: the stored one selected, a tap selects another, and
// the update action applies it.
Page {
    id: screen

    // Set when the page stands in the settings tab's detail pane; the
    // settings rows open it as a page of its own, with the flag clear.
    property bool isTablet: false

    objectName: "languages"
    background: Rectangle {
        color: Theme.colors.Background
    }

    LanguagesScreenController {
        id: controller

        objectName: "languagesController"
        isTablet: screen.isTablet
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }

        RowLayout {
            anchors.fill: parent
            spacing: 4

            ToolButton {
                objectName: "languagesBack"
                // The arrow points to the leading side.
                text: screen.LayoutMirroring.enabled ? "›" : "‹"
                font.pixelSize: 24
                onClicked: controller.back()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "languagesTitle"
                Layout.fillWidth: true
                text: Texts.text("changeLanguage", "Change Language")
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.PrimaryColor
                elide: Text.ElideRight
            }
            ToolButton {
                id: update

                objectName: "languagesUpdate"
                Layout.rightMargin: 16
                onClicked: controller.update()
                contentItem: Label {
                    text: Texts.text("update", "UPDATE")
                    font.pixelSize: 16
                    color: Theme.colors.AccentColor
                }
            }
        }
    }

    ListView {
        objectName: "languagesList"
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.topMargin: 11
        clip: true
        model: controller.languages
        delegate: SingleLanguageRow {
            required property var modelData
            required property int index

            width: ListView.view.width
            selectedId: controller.selectedId
            languageId: modelData.id
            name: modelData.name
            showSeparator: index < controller.languages.length - 1
            onSelected: id => controller.select(id)
        }
    }
}

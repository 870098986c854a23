// Not bound: this page is made by a Loader (the settings pane, the smoke views), where Qt 6.4
// cannot build a bound file's delegates; they reach the page by id, which the linter reads
// as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.SettingsScreen

// The release notes of the running platform: one collapsible card per
// section, each with its notes' cards. The version at the top right opens
// the full release notes.
Page {
    id: screen

    // Set when the page stands in the settings tab's detail pane.
    property bool isTablet: false

    objectName: "whatsNew"

    function isCollapsed(collapsed: var, index: int): bool {
        return collapsed.indexOf(index) >= 0;
    }
    background: Rectangle {
        color: Theme.colors.Background
    }

    WhatsNewScreenController {
        id: controller

        objectName: "whatsNewController"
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
                objectName: "whatsNewBack"
                // The arrow points to the leading side.
                text: screen.LayoutMirroring.enabled ? "›" : "‹"
                font.pixelSize: 24
                onClicked: controller.back()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "whatsNewTitle"
                Layout.fillWidth: true
                text: Texts.text("whatsNeww", "What's new ?")
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.PrimaryColor
                elide: Text.ElideRight
            }
            Label {
                textFormat: Text.PlainText
                objectName: "whatsNewVersion"
                Layout.rightMargin: 8
                visible: controller.versionText !== ""
                text: controller.versionText
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.colors.AccentColor

                TapHandler {
                    onTapped: controller.openReleaseNotes()
                }
            }
        }
    }

    ListView {
        id: list

        objectName: "whatsNewSections"
        anchors.fill: parent
        clip: true
        model: controller.sections
        footer: Item {
            width: 1
            height: 20
        }
        delegate: WhatsNewSection {
            required property var modelData
            required property int index

            width: list.width
            section: modelData
            sectionIndex: index
            collapsed: screen.isCollapsed(controller.collapsed, index)
            onToggled: controller.toggleSection(index)
            onNoteTapped: note => controller.openNote(index, note)
        }
    }
}

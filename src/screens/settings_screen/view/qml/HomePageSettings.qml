pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.SettingsScreen

// The app settings: resolved issues in lists, relative dates in issue
// details. Each box is stored before it changes.
Page {
    id: screen

    // Set when the page stands in the settings tab's detail pane.
    property bool isTablet: false

    objectName: "appSettings"
    focus: true
    background: Rectangle {
        color: Theme.colors.Background
    }

    HomePageSettingsController {
        id: controller

        objectName: "appSettingsController"
        isTablet: screen.isTablet
    }

    Keys.onBackPressed: controller.systemBack()

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }

        RowLayout {
            anchors.fill: parent
            spacing: 4

            ToolButton {
                objectName: "appSettingsBack"
                // The arrow points to the leading side.
                text: screen.LayoutMirroring.enabled ? "›" : "‹"
                font.pixelSize: 24
                onClicked: controller.back()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "appSettingsTitle"
                Layout.fillWidth: true
                text: Texts.text("appSettings", "App Settings")
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.PrimaryColor
                elide: Text.ElideRight
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        AppSettingsLine {
            objectName: "showResolvedIssues"
            Layout.fillWidth: true
            text: Texts.text("showResolvedIssues", "Show resolved issues")
            checked: controller.showResolvedIssues
            enabled: controller.loaded && !controller.storingResolved
            onToggled: controller.toggleResolvedIssues()
        }
        AppSettingsLine {
            objectName: "useHumanDates"
            Layout.fillWidth: true
            text: Texts.text("useHumanDates", "Use Human Dates in Issue Details Screen")
            checked: controller.useHumanDates
            enabled: controller.loaded && !controller.storingHumanDates
            onToggled: controller.toggleHumanDates()
        }
        Item {
            Layout.fillHeight: true
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.SettingsScreen

// The installed version, the links to the maker's documentation and the
// footer. The version is read once the page has shown its first frame.
Page {
    id: screen

    // Set when the page stands in the settings tab's detail pane; the
    // settings rows open it as a page of its own, with the flag clear.
    property bool isTablet: false

    objectName: "about"
    background: Rectangle {
        color: Theme.colors.Background
    }

    AboutScreenController {
        id: controller

        objectName: "aboutController"
        isTablet: screen.isTablet
    }

    // On a later turn of the event loop, once the page has been drawn.
    Timer {
        running: true
        interval: 0
        onTriggered: controller.readVersion()
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }

        RowLayout {
            anchors.fill: parent
            spacing: 4

            ToolButton {
                objectName: "aboutBack"
                // The arrow points to the leading side.
                text: screen.LayoutMirroring.enabled ? "›" : "‹"
                font.pixelSize: 24
                onClicked: controller.back()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "aboutTitle"
                Layout.fillWidth: true
                text: Texts.text("about", "About")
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
        spacing: 0

        Label {
            textFormat: Text.PlainText
            objectName: "versionTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: Texts.text("version", "Version")
            font.pixelSize: 14
            color: Theme.colors.SecondaryText
            elide: Text.ElideRight
        }
        Label {
            textFormat: Text.PlainText
            objectName: "versionText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.topMargin: 6
            text: controller.version
            font.pixelSize: 16
            color: Theme.colors.PrimaryColor
        }
        Item {
            Layout.preferredHeight: 15 + 25
        }
        Repeater {
            model: controller.links

            Item {
                id: link

                required property var modelData
                required property int index
                readonly property string label: Texts.text(link.modelData.key, link.modelData.english)

                objectName: "aboutLink" + link.index
                Layout.fillWidth: true
                Layout.preferredHeight: 44

                // The rest of the row, the arrow included.
                MouseArea {
                    objectName: "aboutLinkRow" + link.index
                    anchors.fill: parent
                    onClicked: controller.open(link.index, true)
                }
                RowLayout {
                    anchors.fill: parent

                    Label {
                        textFormat: Text.PlainText
                        objectName: "aboutLinkText" + link.index
                        text: link.label
                        font.pixelSize: 16
                        color: Theme.colors.LightGrayText

                        MouseArea {
                            anchors.fill: parent
                            onClicked: controller.open(link.index, false)
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: screen.LayoutMirroring.enabled ? "‹" : "›"
                        font.pixelSize: 22
                        color: Theme.colors.LightGrayText
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "aboutFooter"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            text: controller.footer
            font.pixelSize: 12
            color: Theme.colors.LightGrayText
        }
    }
}

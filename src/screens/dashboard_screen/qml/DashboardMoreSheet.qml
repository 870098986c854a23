pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtWebEngine
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.DashboardScreen

// The dashboard's more sheet: back, forward, a QR code, the link and a PDF
// shared. What the page can do is asked each time the sheet opens; a row the
// page could not take then is drawn muted and only closes the sheet.
Popup {
    id: sheet

    required property DashboardWebViewController controller
    required property WebEngineView page
    property var entries: []

    function show(): void {
        sheet.entries = sheet.controller.moreEntries(sheet.page.canGoBack, sheet.page.canGoForward, AppTexts.rightToLeft);
        sheet.open();
    }

    objectName: "dashboardMoreSheet"
    parent: Overlay.overlay
    width: parent ? Math.min(parent.width, 640) : 0
    x: parent ? (parent.width - width) / 2 : 0
    height: parent ? Math.max(implicitHeight, parent.height * 0.4) : 0
    y: parent ? parent.height - height : 0
    modal: true
    padding: 8
    topPadding: 24
    Overlay.modal: Rectangle {
        color: "#8A000000"
    }
    background: Rectangle {
        color: Theme.colors.Background
        radius: 16
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 40
            height: 8
            radius: 4
            color: Theme.colors.LightGrayText
        }
    }

    Column {
        width: parent.width

        Repeater {
            model: sheet.entries

            ItemDelegate {
                id: row

                required property var modelData

                objectName: "dashboardMore_" + row.modelData.key
                width: parent.width
                contentItem: Row {
                    spacing: 12
                    GlyphIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        name: row.modelData.icon
                        color: row.modelData.enabled ? Theme.colors.AccentColor : Theme.colors.LightGrayText
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: Texts.text(row.modelData.key, row.modelData.fallback)
                        color: Theme.legibleOn(row.modelData.enabled ? Theme.colors.PrimaryColor : Theme.colors.BreachedSlaText,
                                               Theme.colors.Background)
                    }
                }
                onClicked: {
                    sheet.close();
                    sheet.controller.choose(row.modelData.key, row.modelData.enabled, sheet.page.url);
                }
            }
        }
    }
}

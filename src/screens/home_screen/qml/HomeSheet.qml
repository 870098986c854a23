pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Localization
import Trelliq.Theme
import Trelliq.HomeScreen

// The quick way to change the Home page: recent issues, the predefined
// filters with the other recent items, and the home page choices.
Pane {
    id: sheet

    objectName: "homeSheet"
    implicitWidth: 640
    background: Rectangle {
        color: Theme.colors.TextFieldBackground
    }

    HomeSheetController {
        id: content
    }

    component Heading: Label {
        Layout.topMargin: 12
        font.bold: true
        elide: Text.ElideRight
        color: Theme.colors.GrayText
    }

    component Row: ItemDelegate {
        required property int index
        required property var modelData

        Layout.fillWidth: true
        text: modelData.title
    }

    Flickable {
        anchors.fill: parent
        implicitHeight: column.implicitHeight
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 0

            Heading {
                objectName: "recentIssuesHeading"
                visible: content.recentIssues.length > 0
                text: Texts.text("recentIssues", "Recent Issues")
            }
            Repeater {
                model: content.recentIssues
                delegate: Row {
                    objectName: "recentIssue" + index
                    onClicked: content.tapRecentIssue(index)
                }
            }
            Heading {
                text: Texts.text("viewedRecently", "Recently Viewed")
            }
            Repeater {
                model: content.predefinedFilters
                delegate: Row {
                    objectName: "predefinedFilter" + index
                    icon.source: "data:image/svg+xml;utf8," + encodeURIComponent("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path d='M12 3l2.7 5.6 6.1.9-4.4 4.3 1 6.1L12 17l-5.4 2.9 1-6.1-4.4-4.3 6.1-.9z' fill='none' stroke='grey' stroke-width='2'/></svg>")
                    onClicked: content.tapPredefinedFilter(index)
                }
            }
            Repeater {
                model: content.recentItems
                delegate: Row {
                    objectName: "recentItem" + index
                    onClicked: content.tapRecentItem(index)
                }
            }
            Heading {
                text: Texts.text("others", "Others")
            }
            Repeater {
                model: content.choices
                delegate: Row {
                    objectName: "homeChoice" + index
                    onClicked: content.tapChoice(index)
                }
            }
            ItemDelegate {
                objectName: "scanQrRow"
                Layout.fillWidth: true
                text: Texts.text("scanQrCode", "Scan QR code")
                icon.source: "data:image/svg+xml;utf8," + encodeURIComponent("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path d='M3 3h7v7H3zM14 3h7v7h-7zM3 14h7v7H3zM14 14h3v3h-3zM18 18h3v3h-3z' fill='none' stroke='" + Theme.colors.AccentColor + "' stroke-width='2'/></svg>")
                onClicked: content.tapScanQr()
            }
        }
    }
}

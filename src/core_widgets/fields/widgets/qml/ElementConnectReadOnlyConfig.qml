// Not bound: the parts made only when needed reach the view by id, unbound, since Qt 6.4
// cannot build a bound file's inline components where this view is made (inside a Loader,
// or as the base of another view); qmllint reads that as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.FieldWidgets

// A read-only external-data field: its text, a ring while it loads, or for
// HTML a link that opens the preview page.
BaseCreateWidget {
    id: root

    required property ElementConnectReadOnlyRow readOnly

    row: readOnly
    card: Rectangle {
        objectName: "readOnlyCard"
        width: root.width
        implicitHeight: Math.max(48, shown.implicitHeight + 26)
        radius: 7
        color: Theme.colors.TextFieldBackground

        TapHandler {
            enabled: root.readOnly.isHtml
            onTapped: root.readOnly.openPreview()
        }
        RowLayout {
            visible: root.readOnly.isHtml
            anchors.fill: parent
            anchors.leftMargin: 19
            anchors.rightMargin: 19
            Text {
                textFormat: Text.PlainText
                objectName: "readOnlyPreviewLink"
                Layout.fillWidth: true
                text: root.readOnly.previewLabel
                color: Theme.colors.BlueLink
                font.pixelSize: 15
            }
            Text {
                textFormat: Text.PlainText
                text: root.readOnly.viewLabel
                color: Theme.colors.BlueLink
                font.pixelSize: 15
            }
        }
        BusyIndicator {
            objectName: "readOnlyLoading"
            anchors.centerIn: parent
            visible: root.readOnly.showsRing
            running: visible
        }
        Text {
            id: shown
            objectName: "readOnlyText"
            visible: !root.readOnly.isHtml && !root.readOnly.showsRing
            anchors.fill: parent
            anchors.margins: 13
            anchors.leftMargin: 19
            anchors.rightMargin: 19
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.readOnly.shownText
            color: Theme.legibleOn(Theme.colors.GrayText, Theme.colors.TextFieldBackground)
            font.pixelSize: 15
        }
    }

    // The preview is made while it is open.
    Loader {
        active: root.readOnly.previewOpen
        sourceComponent: Popup {
            // Shown and gone at once: the field decides when.
            enter: null
            exit: null
            objectName: "readOnlyPreview"
            parent: Overlay.overlay
            visible: root.readOnly.previewOpen
            modal: true
            closePolicy: Popup.NoAutoClose
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            padding: 0
            background: Rectangle {
                color: Theme.colors.Background
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    ToolButton {
                        objectName: "readOnlyPreviewBack"
                        text: "<"
                        onClicked: root.readOnly.closePreview()
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: root.readOnly.previewTitle
                        font.pixelSize: 17
                        color: Theme.colors.PrimaryText
                    }
                }
                // The page view is made only while the preview is open, and
                // never where the web engine could not start.
                Loader {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: root.readOnly.previewOpen && root.readOnly.previewShowsPage
                    visible: active
                    source: "ElementConnectPreview.qml"
                    onLoaded: item.html = root.readOnly.previewPage
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "readOnlyPreviewMissing"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: root.readOnly.previewOpen && !root.readOnly.previewShowsPage
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    text: root.readOnly.pageMissingText
                    color: Theme.colors.PrimaryText
                }
            }
        }
    }
}

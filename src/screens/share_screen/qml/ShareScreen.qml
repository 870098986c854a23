pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.CoreWidgets
import Trelliq.ShareScreen

// Files shared into the app: to an existing or a new issue, with the bar
// that counts them, adds more and cancels.
Page {
    id: screen

    required property var files
    // The delivery's texts and links, which make no tiles.
    property int texts: 0
    // The share program's copies among them, removed when the screen closes.
    property var copies: []
    readonly property ShareScreenController controller: share

    objectName: "shareScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ShareScreenController {
        id: share

        files: screen.files
        texts: screen.texts
        copies: screen.copies
    }

    component Option: AbstractButton {
        id: option

        required property string glyph
        // The accent as dark as it takes for white to read on it, in both modes.
        readonly property color fill: Theme.legibleOn(Theme.colors.AccentColor, "white")

        // Both options take half of the row, whatever their labels' widths.
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 140
        background: Rectangle {
            color: option.fill
            radius: 12
        }
        contentItem: ColumnLayout {
            spacing: 10
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 48
                height: 48
                radius: 24
                color: "white"
                Label {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: option.glyph
                    font.pixelSize: 22
                    color: option.fill
                }
            }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                horizontalAlignment: Text.AlignHCenter
                text: option.text
                color: "white"
                font.bold: true
            }
        }
    }

    // A bar of the app bars' height: its title alone would stand against the window's top.
    header: ToolBar {
        implicitHeight: 56
        background: Rectangle {
            color: Theme.colors.Background
        }
        Label {
            objectName: "shareTitle"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 16
            text: Texts.text("shareAttachment", "Share Attachments")
            font.pixelSize: 18
            color: Theme.colors.GrayText
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Option {
                objectName: "shareToExisting"
                glyph: "\u2315"
                text: "Add to \nexisting issue"
                onClicked: share.addToExistingIssue()
            }
            Option {
                objectName: "shareToNew"
                glyph: "+"
                text: "Add to \nnew issue"
                onClicked: share.addToNewIssue()
            }
        }

        // The shared files as the attachment tiles they become.
        GridView {
            objectName: "shareTiles"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: 136
            cellHeight: 136
            model: share.tiles
            delegate: AttachmentWidget {
                id: tile

                required property int index
                required property var modelData

                objectName: "shareTile" + index
                // The field's tile: nothing to delete or edit here.
                isNotBottomSheet: true
                file: tile.modelData.file
                type: tile.modelData.type
                extension: tile.modelData.extension
                name: tile.modelData.name
                fileSize: tile.modelData.fileSize
            }
        }
    }

    footer: ShareBar {
        share: screen.controller
    }
}

import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The attachments list's tile of one issue attachment: it fills its cell, shows the picture,
// the video's first frame or the type icon, the name and size, and, when deleting is allowed,
// a delete badge whose tap never opens the file.
Rectangle {
    id: root

    property var attachment: ({})
    property bool showDelete: false
    readonly property bool downloading: tile.downloading

    signal deleteTapped()
    signal failed(string message)
    signal missingAddress()

    objectName: "issueAttachmentTile"
    radius: 10
    border.width: 1
    border.color: Theme.colors.BreachedSlaText
    color: "transparent"
    clip: true

    IssueAttachmentTile {
        id: tile

        attachment: root.attachment
        listTile: true
        onFailed: message => root.failed(message)
        onMissingAddress: root.missingAddress()
        Component.onCompleted: preparePicture()
    }

    MouseArea {
        objectName: "issueAttachmentOpen"
        anchors.fill: parent
        onClicked: tile.open()
    }
    NetworkImageItem {
        anchors.fill: parent
        visible: tile.pictureUrl !== ""
        url: tile.pictureUrl
    }
    Image {
        objectName: "issueAttachmentLocalPicture"
        anchors.fill: parent
        visible: tile.localPicture !== ""
        source: tile.localPicture
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Image {
        anchors.centerIn: parent
        visible: tile.preview === IssueAttachmentTile.TypeIcon
        source: tile.iconSource
        width: 50
        height: 50
        sourceSize.width: 100
        sourceSize.height: 100
    }
    GlyphIcon {
        anchors.centerIn: parent
        visible: tile.preview === IssueAttachmentTile.DocumentIcon
        width: 40
        height: 40
        name: "file"
        color: Theme.colors.ActionsGray
    }
    // On a dark disc: the video's first frame under it may be light.
    Rectangle {
        anchors.centerIn: parent
        visible: tile.showsPlay
        width: 52
        height: 52
        radius: 26
        color: Qt.rgba(0, 0, 0, 0.6)
        GlyphIcon {
            anchors.centerIn: parent
            width: 32
            height: 32
            name: "play"
            color: "white"
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: Math.min(128, parent.width)
        height: caption.implicitHeight + 6
        // A white caption lies over a picture, on a veil dark enough for it.
        color: tile.whiteCaption ? Qt.rgba(0, 0, 0, 0.6) : "transparent"

        Column {
            id: caption

            x: 4
            y: 3
            width: parent.width - 8

            Label {
                textFormat: Text.PlainText
                width: parent.width
                text: tile.fileName
                elide: Text.ElideRight
                font.family: "Montserrat"
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: tile.whiteCaption ? "white" : Theme.colors.LightGrayText
            }
            Label {
                textFormat: Text.PlainText
                text: tile.sizeText
                font.family: "Montserrat"
                font.pixelSize: 10
                color: tile.whiteCaption ? "white" : Theme.colors.LightGrayText
            }
        }
    }
    ProgressBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: tile.downloading
        value: tile.progress
    }
    // Above the open area: a tap here is the delete's alone.
    Rectangle {
        objectName: "issueAttachmentDelete"
        visible: root.showDelete
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: 22
        height: 22
        radius: 11
        color: "white"
        border.color: Qt.rgba(0, 0, 0, 0.3)

        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "\u2715"
            color: "black"
            font.pixelSize: 12
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.deleteTapped()
        }
    }
}

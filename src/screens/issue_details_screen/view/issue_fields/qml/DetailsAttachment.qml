import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation as Nav

// The details field's tile of one attachment: 180 by 180 (130 on wide screens), the picture,
// the video's first frame or the type icon under a light veil, the name and size, a play mark
// on MP4 files, the download's progress and the delete mark in the top corner.
Rectangle {
    id: root

    property var attachment: ({})
    property bool wide: false
    property bool rightToLeft: false

    signal deleteTapped()

    objectName: "detailsAttachment"
    visible: !tile.hidden
    width: tile.hidden ? 0 : (root.wide ? 130 : 180)
    height: width
    radius: 10
    border.width: 1
    border.color: Theme.colors.BreachedSlaText
    color: "transparent"
    clip: true

    IssueAttachmentTile {
        id: tile

        attachment: root.attachment
        // A failed download, or a file the desktop cannot open (the text says where it was saved).
        onFailed: message => Nav.Toasts.show(message)
        Component.onCompleted: preparePicture()
    }

    MouseArea {
        objectName: "detailsAttachmentOpen"
        anchors.fill: parent
        onClicked: tile.open()
    }
    NetworkImageItem {
        id: picture

        anchors.fill: parent
        visible: tile.pictureUrl !== ""
        url: tile.pictureUrl
    }
    GlyphIcon {
        anchors.centerIn: parent
        visible: tile.pictureUrl !== "" && picture.status === NetworkImageItem.Error
        width: 50
        height: 50
        name: "image"
        color: Theme.colors.ActionsGray
    }
    Image {
        objectName: "detailsAttachmentLocalPicture"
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
        width: 50
        height: 50
        name: "file"
        color: Theme.colors.ActionsGray
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, tile.showsPlay ? 0.2 : 0.1)
    }
    // The marks over the tile sit on dark discs: a picture under them may be light.
    component Disc: Rectangle {
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.6)
    }
    Disc {
        anchors.centerIn: parent
        visible: tile.showsPlay
        width: 64
        height: 64
        GlyphIcon {
            anchors.centerIn: parent
            width: 40
            height: 40
            name: "play"
            color: "white"
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: caption.implicitHeight + 8
        // Dark enough for the white caption over any picture or page.
        color: Qt.rgba(0, 0, 0, 0.6)

        Column {
            id: caption

            x: 6
            y: 4
            width: parent.width - 12

            Label {
                textFormat: Text.PlainText
                width: parent.width
                text: tile.fileName
                elide: Text.ElideRight
                color: "white"
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.5)
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            Label {
                textFormat: Text.PlainText
                text: tile.sizeText
                color: "white"
                font.pixelSize: 10
            }
        }
    }
    ProgressBar {
        objectName: "detailsAttachmentProgress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: tile.downloading
        value: tile.progress
    }
    Disc {
        objectName: "detailsAttachmentDelete"
        anchors.top: parent.top
        anchors.right: root.rightToLeft ? undefined : parent.right
        anchors.left: root.rightToLeft ? parent.left : undefined
        anchors.margins: 4
        width: 28
        height: 28
        GlyphIcon {
            anchors.centerIn: parent
            width: 18
            height: 18
            name: "close"
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            onClicked: root.deleteTapped()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.ShareScreen

// "Add to existing issue": the search for the issue that is to take the
// shared files, with the share screen's bar laid over its bottom edge.
Page {
    id: page

    // The attachments handed on, as they were when the page opened.
    required property var attachments
    required property ShareScreenController share

    objectName: "shareSearch"
    background: Rectangle {
        color: Theme.colors.Background
    }

    Loader {
        objectName: "shareSearchLoader"
        anchors.fill: parent
        Component.onCompleted: setSource(page.share.searchSource, {attachments: page.attachments})
    }

    footer: ShareBar {
        share: page.share
    }
}

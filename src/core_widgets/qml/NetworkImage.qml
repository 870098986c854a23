pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.CoreWidgets

// A picture from the network through the app's image loader, optionally in a
// circle; the error icon stands in while it loads (8 x 8) and when it fails.
Item {
    id: root

    property string url
    property string errorSvg
    property bool round: false
    readonly property bool failed: image.status === NetworkImageItem.Error

    NetworkImageItem {
        id: image
        anchors.fill: parent
        url: root.url
        round: root.round
        visible: status === NetworkImageItem.Ready
    }

    PelmoraIcon {
        anchors.centerIn: parent
        visible: image.status !== NetworkImageItem.Ready && root.errorSvg === ""
        name: "projectsSVG"
        width: image.status === NetworkImageItem.Loading ? 8 : root.width
        height: width
    }

    SvgImage {
        anchors.centerIn: parent
        visible: image.status !== NetworkImageItem.Ready && root.errorSvg !== ""
        width: image.status === NetworkImageItem.Loading ? 8 : root.width
        height: width
        svg: root.errorSvg
    }
}

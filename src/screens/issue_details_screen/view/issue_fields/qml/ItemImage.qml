import QtQuick
import Trelliq.CoreWidgets

// A field's small picture (an icon or avatar): 26 square, rounded by 5, or a circle for an
// issue type's icon; the generic picture stands in when one fails, except for type icons.
Rectangle {
    id: box

    property string url
    property bool circle: false

    implicitWidth: 26
    implicitHeight: 26
    radius: box.circle ? width / 2 : 5
    clip: true
    color: "transparent"

    NetworkImageItem {
        id: image

        objectName: "itemImage"
        anchors.fill: parent
        url: box.url
    }
    PelmoraIcon {
        objectName: "itemImageFallback"
        anchors.fill: parent
        visible: !box.circle && image.status === NetworkImageItem.Error
        name: "projectsSVG"
    }
}

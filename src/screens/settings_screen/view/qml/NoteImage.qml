pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.CoreWidgets

// A release note's picture, with a spinner while it loads. A picture that
// fails is asked for once more, never again at later redraws.
Item {
    id: root

    property string url
    property bool retried: false

    onUrlChanged: root.retried = false

    NetworkImageItem {
        id: image

        objectName: "notePicture"
        anchors.fill: parent
        url: root.url
        visible: status === NetworkImageItem.Ready
        onStatusChanged: {
            if (status === NetworkImageItem.Error && !root.retried) {
                root.retried = true;
                image.url = "";
                image.url = Qt.binding(() => root.url);
            }
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        width: 24
        height: 24
        visible: root.url !== "" && image.status === NetworkImageItem.Loading
        running: visible
    }
}

import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// A ticket's round type icon; one the site cannot give is the error outline, not the
// projects icon the plain picture falls back to.
Item {
    id: root

    required property string key
    required property string url

    implicitWidth: 24
    implicitHeight: 24

    NetworkImage {
        id: picture

        objectName: "issuePickerIcon_" + root.key
        anchors.fill: parent
        visible: !picture.failed
        round: true
        url: root.url
    }

    GlyphIcon {
        objectName: "issuePickerIconFailed_" + root.key
        anchors.fill: parent
        visible: picture.failed
        name: "errorOutline"
        color: Theme.colors.LightGrayText
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// One entry of an issue action menu: an icon and a title; a tap runs `tapped`.
ItemDelegate {
    id: root

    property string title
    /// An icon of the app's glyph set.
    property string iconName
    property bool largeText: false
    property color iconColor: Theme.colors.AccentColor
    property bool dimmed: false
    /// The menu's result for this entry: {"result": actionKey}; empty for none.
    property var result: ({})

    implicitHeight: 40
    leftPadding: 20
    topPadding: 10
    bottomPadding: 10
    background: Rectangle {
        color: Theme.colors.TextFieldBackground
    }
    contentItem: Row {
        spacing: 20
        Item {
            width: 30
            height: 20
            GlyphIcon {
                anchors.centerIn: parent
                visible: root.iconName !== ""
                name: root.iconName
                color: root.iconColor
                opacity: root.dimmed ? 0.5 : 1
                width: 20
                height: 20
            }
        }
        Label {
            textFormat: Text.PlainText
            text: root.title
            font.family: "Montserrat"
            font.pixelSize: root.largeText ? 16 : 14
            fontSizeMode: Text.HorizontalFit
            color: Theme.colors.LightGrayText
            opacity: root.dimmed ? 0.5 : 1
        }
    }
}

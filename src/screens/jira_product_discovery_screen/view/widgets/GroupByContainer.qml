import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// A swimlane's heading in its colour: its label, the number of its ideas and, on the wide
// table, an arrow; a tap opens or closes the lane.
Rectangle {
    id: lane

    required property var heading
    required property JiraProductDiscoveryAdapter discovery
    property bool showArrow: false

    readonly property jpdTextStyle foreground: lane.heading.onLight ? JPDTheme.jpdLightGroupByForeground
                                                                    : JPDTheme.jpdDarkGroupByForeground
    // The style's colour, moved until it reads on the lane's colour.
    readonly property color ink: Theme.legibleOn(lane.foreground.color, lane.color)

    implicitHeight: 30
    color: lane.heading.color ?? JPDTheme.jpdGroupByContainerColor

    TapHandler {
        onTapped: lane.discovery.toggleLane(lane.heading.lane)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: (lane.heading.emoji ?? "") + (lane.heading.text ?? "")
            elide: Text.ElideRight
            // Cut with an ellipsis where the room ends.
            readonly property bool mayElide: true
            maximumLineCount: 1
            font.family: JPDTheme.fontFamily
            font.weight: Font.Medium
            color: lane.ink
        }
        Label {
            textFormat: Text.PlainText
            text: lane.heading.countText ?? ""
            font.family: JPDTheme.fontFamily
            font.weight: Font.Medium
            font.pixelSize: 14
            color: lane.ink
        }
        GlyphIcon {
            visible: lane.showArrow
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: "chevronDown"
            rotation: lane.heading.expanded ? 0 : 180
            color: lane.ink
        }
    }
}

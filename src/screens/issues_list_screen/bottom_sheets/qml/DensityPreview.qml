pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// A small picture of one card density (roomy, cozy or compact): a box of
// grey placeholder rows with rounded ends that stands for a list of cards.
Rectangle {
    id: preview

    // "roomy", "cozy" or "compact".
    required property string mode

    readonly property color shape: Theme.dark ? Qt.rgba(0, 0, 0, 0.3) : "#EEEEEE"
    readonly property color avatar: Theme.dark ? Qt.rgba(0, 0, 0, 0.7) : "#EEEEEE"
    readonly property color grey400: "#BDBDBD"
    readonly property color green: "#4CAF50"
    readonly property color blue: "#2196F3"
    readonly property color orange: "#FF9800"

    implicitHeight: 200
    radius: 8
    color: Theme.colors.Background
    clip: true

    // A line of small coloured bars, as a card's chips and icons.
    component Marks: Row {
        id: marks

        // The colours of the marks in turn; "dot" marks are round and small.
        required property var parts

        spacing: 4
        Repeater {
            model: marks.parts
            Rectangle {
                required property var modelData

                width: modelData.width
                height: 8
                radius: 4
                color: modelData.color
            }
        }
    }

    Column {
        objectName: "densityRows"
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8
        visible: preview.mode === "roomy"

        Repeater {
            model: preview.mode === "roomy" ? 6 : 0
            Item {
                id: roomy

                required property int index

                width: parent.width
                height: index < 2 ? 50 : 30

                Rectangle {
                    id: circle

                    width: 20
                    height: 20
                    radius: 10
                    color: preview.avatar
                }
                Column {
                    anchors.left: circle.right
                    anchors.leftMargin: 8
                    spacing: 4
                    Rectangle {
                        width: 48
                        height: 10
                        radius: 5
                        color: preview.shape
                    }
                    Rectangle {
                        width: 40
                        height: 10
                        radius: 5
                        color: preview.shape
                    }
                    Marks {
                        visible: roomy.index < 2
                        parts: roomy.index === 0
                            ? [{width: 12, color: preview.green}, {width: 12, color: preview.blue},
                               {width: 12, color: preview.orange}]
                            : [{width: 8, color: preview.blue}, {width: 24, color: preview.grey400},
                               {width: 12, color: Theme.colors.AccentColor}]
                    }
                }
            }
        }
    }

    Column {
        objectName: "densityBars"
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 8
        visible: preview.mode !== "roomy"
        spacing: 8

        Repeater {
            model: preview.mode === "cozy" ? 6 : (preview.mode === "compact" ? 7 : 0)
            Item {
                id: bar

                required property int index

                // Cozy keeps a gap under rows 1 and 5, compact under every odd one.
                readonly property bool gapBelow: preview.mode === "cozy" ? (index === 1 || index === 5) : index % 2 === 1
                readonly property bool marks: preview.mode === "cozy" && index === 4

                width: parent.width
                height: 20 + (gapBelow ? 10 : 0)

                Rectangle {
                    visible: !bar.marks
                    // Ends 8 short of the right edge; a cozy bar at an odd place 30 short.
                    width: bar.width - (preview.mode === "cozy" && bar.index % 2 === 1 ? 30 : 8)
                    height: 20
                    radius: 10
                    color: preview.shape
                }
                Marks {
                    visible: bar.marks
                    anchors.verticalCenter: parent.verticalCenter
                    parts: [{width: 8, color: preview.blue}, {width: 24, color: preview.grey400},
                            {width: 12, color: Theme.colors.AccentColor}]
                }
            }
        }
    }
}

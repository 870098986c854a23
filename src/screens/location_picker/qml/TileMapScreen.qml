pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.LocationPicker as Picker
import Trelliq.Navigation as Nav
import Trelliq.Theme as T

// The map picker: drag to move, wheel or the buttons to zoom, tap to put the
// marker, Done to hand it back.
Page {
    id: screen

    required property real markerLatitude
    required property real markerLongitude
    required property real cameraLatitude
    required property real cameraLongitude

    objectName: "tileMapScreen"

    Picker.LocationPicker {
        id: picker
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "backButton"
                text: "\u2190"
                onClicked: Nav.Navigator.pop()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: picker.title
                font.pixelSize: 18
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "doneButton"
                text: picker.doneLabel
                font.pixelSize: 15
                palette.buttonText: T.Theme.colors.AccentColor
                onClicked: picker.done(map.markerLatitude, map.markerLongitude)
            }
        }
    }

    Picker.TileMap {
        id: map

        objectName: "tileMap"
        anchors.fill: parent
        centerLatitude: screen.cameraLatitude
        centerLongitude: screen.cameraLongitude
        markerLatitude: screen.markerLatitude
        markerLongitude: screen.markerLongitude
        urlTemplate: picker.urlTemplate
        tileSource: picker.tiles

        DragHandler {
            id: drag

            property vector2d previous: Qt.vector2d(0, 0)

            target: null
            onActiveChanged: drag.previous = Qt.vector2d(0, 0)
            onTranslationChanged: {
                map.panBy(drag.translation.x - drag.previous.x, drag.translation.y - drag.previous.y)
                drag.previous = drag.translation
            }
        }

        TapHandler {
            onTapped: (point) => map.tapAt(point.position.x, point.position.y)
        }

        WheelHandler {
            onWheel: (event) => map.zoomAt(event.angleDelta.y > 0 ? 1 : -1, event.x, event.y)
        }
    }

    // The map-kind button.
    Rectangle {
        objectName: "mapKindButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        width: 40
        height: 40
        radius: 6
        color: Qt.rgba(1, 1, 1, 0.85)

        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "\u2637"
            font.pixelSize: 20
            color: "#424242"
        }

        TapHandler {
            onTapped: picker.openKinds()
        }
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 6

        Repeater {
            model: [{ label: "+", steps: 1 }, { label: "\u2212", steps: -1 }]
            delegate: RoundButton {
                required property var modelData
                text: modelData.label
                onClicked: map.zoomAt(modelData.steps, map.width / 2, map.height / 2)
            }
        }
    }
}

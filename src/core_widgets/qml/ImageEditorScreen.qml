pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation as Nav

// Edits one picture before it is attached: turn, mirror, crop to a ratio,
// grey, blur, and with a tool chosen, drawing, emoji or text placed where
// the picture is touched. Closes with "done" to keep the edit, with nothing
// to drop it.
Page {
    id: screen

    required property ImageEditSession session

    // "draw", "emoji", "text" or "" (touches do nothing).
    property string tool: ""
    property int brush: 0
    property string emoji: screen.session.emoji[0]

    // Where a touch falls on the picture, as fractions of its width and height.
    function fractionOf(x: real, y: real): point {
        const left = picture.x + (picture.width - picture.paintedWidth) / 2;
        const top = picture.y + (picture.height - picture.paintedHeight) / 2;
        return Qt.point((x - left) / picture.paintedWidth, (y - top) / picture.paintedHeight);
    }

    // The editor's label in the app's language; reading the revision here
    // makes each binding that calls this follow a change of the texts.
    function label(english: string): string {
        return ImageEditorTexts.revision >= 0 ? ImageEditorTexts.text(english) : english;
    }

    objectName: "imageEditor"

    // A control of the editor: its line icon on a fill of its own (the style's raised one needs
    // a GPU), tinted while checked.
    component EditorButton: ToolButton {
        id: control

        property string glyph

        implicitWidth: Math.max(48, implicitContentWidth + 24)
        implicitHeight: 48
        ToolTip.visible: hovered
        contentItem: GlyphIcon {
            name: control.glyph
            color: Theme.colors.PrimaryText
        }
        background: Rectangle {
            radius: 6
            color: control.checked ? Qt.alpha(Theme.colors.SelectedTab, 0.2) : Theme.colors.Background
        }
    }

    header: Rectangle {
        implicitHeight: 48
        color: Theme.colors.Background

        RowLayout {
            anchors.fill: parent

            EditorButton {
                objectName: "closeButton"
                glyph: "close"
                ToolTip.text: screen.label("Close")
                onClicked: Nav.Navigator.pop()
            }
            Item {
                Layout.fillWidth: true
            }
            EditorButton {
                objectName: "doneButton"
                glyph: "check"
                ToolTip.text: screen.label("Done")
                onClicked: Nav.Navigator.pop("done")
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Image {
        id: picture

        anchors.fill: parent
        anchors.bottomMargin: tools.height
        source: screen.session.preview
        fillMode: Image.PreserveAspectFit
        cache: false
        asynchronous: true
    }

    // The line being drawn, until the finger lifts and the picture takes it.
    Canvas {
        id: stroke

        property var points: []

        anchors.fill: picture
        onPaint: {
            const context = getContext("2d");
            context.reset();
            if (stroke.points.length === 0)
                return;
            context.strokeStyle = screen.session.brushes[screen.brush].colour;
            context.lineWidth = 4;
            context.lineCap = "round";
            context.beginPath();
            context.moveTo(stroke.points[0].x, stroke.points[0].y);
            for (const point of stroke.points)
                context.lineTo(point.x, point.y);
            context.stroke();
        }
    }

    MouseArea {
        objectName: "touchArea"
        anchors.fill: picture
        enabled: screen.tool !== ""
        onPressed: function(mouse) {
            stroke.points = [Qt.point(mouse.x, mouse.y)];
        }
        onPositionChanged: function(mouse) {
            if (screen.tool !== "draw")
                return;
            stroke.points = stroke.points.concat([Qt.point(mouse.x, mouse.y)]);
            stroke.requestPaint();
        }
        onReleased: function(mouse) {
            const at = screen.fractionOf(mouse.x, mouse.y);
            if (screen.tool === "draw")
                screen.session.draw(stroke.points.map(p => screen.fractionOf(p.x, p.y)), screen.brush, 0.01);
            else if (screen.tool === "emoji")
                screen.session.addEmoji(screen.emoji, at.x, at.y);
            else if (screen.tool === "text" && textInput.text.trim() !== "")
                screen.session.addText(textInput.text, at.x, at.y, screen.brush);
            stroke.points = [];
            stroke.requestPaint();
        }
    }

    Rectangle {
        anchors.fill: tools
        color: Theme.colors.Background
    }

    Flow {
        id: tools

        anchors.bottom: parent.bottom
        width: parent.width
        padding: 8
        spacing: 8

        EditorButton {
            objectName: "rotateButton"
            glyph: "rotate"
            ToolTip.text: screen.label("Rotate")
            onClicked: screen.session.rotate()
        }
        EditorButton {
            objectName: "flipButton"
            glyph: "flip"
            ToolTip.text: screen.label("Flip")
            onClicked: screen.session.flip()
        }
        EditorButton {
            objectName: "greyButton"
            glyph: "contrast"
            ToolTip.text: screen.label("Filter")
            onClicked: screen.session.grey()
        }
        EditorButton {
            objectName: "blurButton"
            glyph: "blur"
            ToolTip.text: screen.label("Blur")
            onClicked: screen.session.blur()
        }
        Repeater {
            model: [["draw", "pencil", "Brush"], ["emoji", "smile", "Emoji"], ["text", "textStyle", "Text"]]
            EditorButton {
                required property var modelData

                objectName: modelData[0] + "Tool"
                glyph: modelData[1]
                ToolTip.text: screen.label(modelData[2])
                checkable: true
                checked: screen.tool === modelData[0]
                onClicked: screen.tool = checked ? modelData[0] : ""
            }
        }
        Repeater {
            model: screen.session.ratios
            EditorButton {
                id: ratioButton

                required property string modelData

                text: screen.label(modelData)
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: ratioButton.text
                    color: Theme.colors.PrimaryText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: screen.session.cropTo(modelData)
            }
        }
        Repeater {
            model: screen.tool === "draw" || screen.tool === "text" ? screen.session.brushes : []
            Rectangle {
                id: swatch

                required property var modelData
                required property int index

                objectName: "brush_" + modelData.name
                width: 32
                height: 32
                radius: 16
                color: modelData.colour
                border.width: screen.brush === swatch.index ? 3 : 1
                border.color: modelData.contrast

                TapHandler {
                    onTapped: screen.brush = swatch.index
                }
            }
        }
        Repeater {
            model: screen.tool === "emoji" ? screen.session.emoji : []
            Button {
                required property string modelData
                text: modelData
                highlighted: screen.emoji === modelData
                onClicked: screen.emoji = modelData
            }
        }
        TextField {
            id: textInput

            objectName: "textInput"
            visible: screen.tool === "text"
            placeholderText: "Aa"
            placeholderTextColor: Theme.colors.Hint
        }
    }
}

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

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                id: closeButton
                objectName: "closeButton"
                ToolTip.text: screen.label("Close")
                ToolTip.visible: hovered
                contentItem: GlyphIcon { name: "close"; color: closeButton.palette.buttonText }
                onClicked: Nav.Navigator.pop()
            }
            Item {
                Layout.fillWidth: true
            }
            ToolButton {
                id: doneButton
                objectName: "doneButton"
                ToolTip.text: screen.label("Done")
                ToolTip.visible: hovered
                contentItem: GlyphIcon { name: "check"; color: doneButton.palette.buttonText }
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

    Flow {
        id: tools

        anchors.bottom: parent.bottom
        width: parent.width
        padding: 8
        spacing: 8

        Button {
            id: rotateButton
            objectName: "rotateButton"
            ToolTip.text: screen.label("Rotate")
            ToolTip.visible: hovered
            contentItem: GlyphIcon { name: "rotate"; color: rotateButton.palette.buttonText }
            onClicked: screen.session.rotate()
        }
        Button {
            id: flipButton
            objectName: "flipButton"
            ToolTip.text: screen.label("Flip")
            ToolTip.visible: hovered
            contentItem: GlyphIcon { name: "flip"; color: flipButton.palette.buttonText }
            onClicked: screen.session.flip()
        }
        Button {
            id: greyButton
            objectName: "greyButton"
            ToolTip.text: screen.label("Filter")
            ToolTip.visible: hovered
            contentItem: GlyphIcon { name: "contrast"; color: greyButton.palette.buttonText }
            onClicked: screen.session.grey()
        }
        Button {
            id: blurButton
            objectName: "blurButton"
            ToolTip.text: screen.label("Blur")
            ToolTip.visible: hovered
            contentItem: GlyphIcon { name: "blur"; color: blurButton.palette.buttonText }
            onClicked: screen.session.blur()
        }
        Repeater {
            model: [["draw", "pencil", "Brush"], ["emoji", "smile", "Emoji"], ["text", "textStyle", "Text"]]
            Button {
                id: toolButton

                required property var modelData

                objectName: modelData[0] + "Tool"
                ToolTip.text: screen.label(modelData[2])
                ToolTip.visible: hovered
                contentItem: GlyphIcon { name: toolButton.modelData[1]; color: toolButton.palette.buttonText }
                checkable: true
                checked: screen.tool === modelData[0]
                onClicked: screen.tool = checked ? modelData[0] : ""
            }
        }
        Repeater {
            model: screen.session.ratios
            Button {
                required property string modelData
                text: screen.label(modelData)
                palette.button: Theme.colors.BottomSheetBackground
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

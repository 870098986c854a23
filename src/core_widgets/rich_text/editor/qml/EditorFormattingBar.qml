import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.RichTextEditor

// The formatting row of the writing pages: inline styles, colour, lists,
// code, quote, heading and link, scrolling sideways.
Flickable {
    id: bar

    required property RichTextController controller
    property string normalLabel: "Normal"

    signal linkRequested()

    implicitHeight: 36
    contentWidth: row.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row

        HeaderStyleDropdown {
            objectName: "headerStyle"
            controller: bar.controller
            normalLabel: bar.normalLabel
        }
        FormatToggleButton { objectName: "boldButton"; controller: bar.controller; attribute: "bold"; label: "B" }
        FormatToggleButton { objectName: "italicButton"; controller: bar.controller; attribute: "italic"; label: "I" }
        FormatToggleButton {
            objectName: "underlineButton"; controller: bar.controller; attribute: "underline"; label: "U"
        }
        FormatToggleButton { objectName: "strikeButton"; controller: bar.controller; attribute: "strike"; label: "S" }
        ColorPaletteButton { objectName: "colorButton"; controller: bar.controller }
        FormatToggleButton {
            objectName: "orderedButton"; controller: bar.controller; attribute: "list"; value: "ordered"; label: "1."
        }
        FormatToggleButton {
            objectName: "bulletButton"; controller: bar.controller; attribute: "list"; value: "bullet"; label: "•"
        }
        FormatToggleButton { objectName: "codeButton"; controller: bar.controller; attribute: "code"; label: "<>" }
        FormatToggleButton {
            objectName: "quoteButton"; controller: bar.controller; attribute: "blockquote"; label: "❝"
        }
        ToolButton {
            objectName: "linkButton"
            implicitWidth: 36
            implicitHeight: 36
            focusPolicy: Qt.NoFocus
            text: "🔗"
            checked: bar.controller.selectionStyle.link !== undefined
            ToolTip.text: "Insert Link"
            onClicked: bar.linkRequested()
        }
    }
}

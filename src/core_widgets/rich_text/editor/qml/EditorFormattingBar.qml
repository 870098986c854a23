import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.RichTextEditor

// The formatting buttons of the writing pages, scrolling sideways: on phones
// all of them in one row ("all"); on tablets the styles above the editor
// ("formats") and the heading and table below it ("short").
Flickable {
    id: bar

    required property RichTextController controller
    property string normalLabel: "Normal"
    property string mode: "all"
    /// The heading row of a tablet ("short") holds the table button too.
    property bool tableInShort: false
    /// A divider after the palette on a tablet's formats row too.
    property bool dividerAfterPalette: false
    /// The host's texts in the active language, by key (see WritingPage's textKeys); the
    /// English stands in for a key it has not.
    property var texts: ({})

    readonly property bool showsFormats: bar.mode !== "short"
    readonly property bool showsHeading: bar.mode !== "formats"

    /// A button of the bar is held down (the phone rows stay shown until the press ends,
    /// also when the press takes the keyboard from the editor).
    readonly property bool pressing: pressWatch.active

    signal linkRequested()
    signal tableRequested()

    // A slim rule between groups of buttons.
    component Divider: ToolSeparator {
        objectName: "composerDivider"
        leftPadding: 2
        rightPadding: 2
    }

    implicitHeight: 36
    contentWidth: row.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    // Above the buttons: watches each press without taking it from them.
    Item {
        anchors.fill: row
        z: 1

        PointHandler {
            id: pressWatch
        }
    }
    Row {
        id: row

        HeaderStyleDropdown {
            objectName: "headerStyle"
            visible: bar.showsHeading
            controller: bar.controller
            normalLabel: bar.normalLabel
        }
        Divider {
            visible: bar.showsHeading
        }
        FormatToggleButton {
            visible: bar.showsFormats; objectName: "boldButton"; controller: bar.controller; attribute: "bold"; label: "B" }
        FormatToggleButton {
            visible: bar.showsFormats; objectName: "italicButton"; controller: bar.controller; attribute: "italic"; label: "I" }
        FormatToggleButton {
            visible: bar.showsFormats
            objectName: "underlineButton"; controller: bar.controller; attribute: "underline"; label: "U"
        }
        FormatToggleButton {
            visible: bar.showsFormats; objectName: "strikeButton"; controller: bar.controller; attribute: "strike"; label: "S" }
        Divider {
            visible: bar.showsFormats
        }
        ColorPaletteButton { visible: bar.showsFormats; objectName: "colorButton"; controller: bar.controller }
        Divider {
            visible: bar.mode === "all" || (bar.showsFormats && bar.dividerAfterPalette)
        }
        FormatToggleButton {
            visible: bar.showsFormats
            objectName: "orderedButton"; controller: bar.controller; attribute: "list"; value: "ordered"; label: "1."
        }
        FormatToggleButton {
            visible: bar.showsFormats
            objectName: "bulletButton"; controller: bar.controller; attribute: "list"; value: "bullet"; label: "•"
        }
        ToolButton {
            objectName: "tableButton"
            implicitWidth: 36
            implicitHeight: 36
            focusPolicy: Qt.NoFocus
            contentItem: GlyphIcon {
                name: "table"
                color: Theme.colors.GrayText
            }
            visible: bar.showsFormats || bar.tableInShort
            ToolTip.text: bar.texts.insertTable || "Insert Table"
            onClicked: bar.tableRequested()
        }
        Divider {
            visible: bar.showsFormats
        }
        FormatToggleButton {
            visible: bar.showsFormats; objectName: "codeButton"; controller: bar.controller; attribute: "code"; label: "<>" }
        FormatToggleButton {
            visible: bar.showsFormats
            objectName: "quoteButton"; controller: bar.controller; attribute: "blockquote"
            contentItem: GlyphIcon {
                name: "quote"
                color: Theme.colors.GrayText
            }
        }
        ToolButton {
            objectName: "linkButton"
            visible: bar.showsFormats
            implicitWidth: 36
            implicitHeight: 36
            focusPolicy: Qt.NoFocus
            contentItem: GlyphIcon {
                name: "link"
                color: Theme.colors.GrayText
            }
            checked: bar.controller.onLink
            ToolTip.text: "Insert Link"
            onClicked: bar.linkRequested()
        }
    }
}

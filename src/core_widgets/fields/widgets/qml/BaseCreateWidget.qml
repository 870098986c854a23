// Not bound: the parts made only when needed reach the view by id, unbound, since Qt 6.4
// cannot build a bound file's inline components where this view is made (inside a Loader,
// or as the base of another view); qmllint reads that as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.FieldWidgets

// The row every field is drawn in: the label with a red "*" when the field is
// required, an info tip with the description, the remove control of added
// fields, and under them the card with the model's leading, middle and
// trailing parts, or a card the field's view gives instead.
Column {
    id: root

    required property FieldRow row
    // A small ring on the label line while the field loads its text.
    property bool busy: false
    // A view may give the row a card of its own, drawn in place of the parts
    // card; the view makes it, so it reads the view's own properties.
    property alias card: cardHost.data
    // Drawn before the trailing part while `extraShown` (the select field's
    // clear cross); made only then.
    property Component extra: null
    property bool extraShown: false
    // The label's widths are parts of the window's, as on a phone's screen.
    readonly property real windowWidth: root.Window.window ? root.Window.window.width : root.width

    signal tapped()
    /// The label was tapped (a rich-text field opens its page).
    signal labelTapped()

    // A text field keeps its keyboard when its own card is tapped; every
    // other field closes it before its editor opens. A disabled field opens
    // nothing.
    // The window's own focus: the focused input may sit in another branch.
    function closeKeyboard(): void {
        Keyboard.closeKeyboard(root.Window.window ? root.Window.window.contentItem : root);
    }

    function cardTapped(): void {
        if (root.row.kind !== "text")
            root.closeKeyboard();
        if (root.row.trailingShown)
            root.tapped();
    }

    function trailingTapped(): void {
        root.closeKeyboard();
        if (root.row.trailingShown)
            root.tapped();
    }

    spacing: 6

    RowLayout {
        width: root.width
        spacing: 4

        Text {
            id: label
            // The whole label in a tip on a tap, for one cut by its ellipsis.
            property bool tipShown: false

            textFormat: Text.PlainText
            objectName: "fieldLabel"
            text: root.row.label
            font.pixelSize: 12
            font.weight: Font.Normal
            color: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.Background)
            elide: Text.ElideRight
            maximumLineCount: 1
            // Its text's width, at most half the window for a cascade's columns, else nine
            // tenths less the description's icon; it gives way to the line's icons in a
            // narrower row.
            Layout.fillWidth: true
            Layout.maximumWidth: Math.min(Math.ceil(label.implicitWidth),
                                          root.row.cascade ? root.windowWidth / 2
                                                           : root.windowWidth * 0.9 - (root.row.description !== "" ? 16 : 0))
            ToolTip.visible: label.tipShown
            ToolTip.text: root.row.label
            ToolTip.timeout: 3000
            ToolTip.onVisibleChanged: if (!ToolTip.visible) label.tipShown = false

            TapHandler {
                onTapped: {
                    label.tipShown = true;
                    root.labelTapped();
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "fieldRequiredMark"
            visible: root.row.required
            text: "*"
            font.pixelSize: 14
            color: Theme.colors.RedColor
        }
        // The controls a row may not need are made only when it does: a form
        // holds hundreds of rows, and most have no description, load nothing
        // and cannot be removed.
        Loader {
            active: root.row.description !== ""
            visible: active
            sourceComponent: ToolButton {
                id: info
                // Shown on a tap, as on a touch screen, where nothing hovers.
                property bool tipShown: false

                objectName: "fieldDescriptionButton"
                implicitWidth: root.row.rightToLeft ? 20 : 16
                implicitHeight: 16
                padding: 0
                ToolTip.visible: info.tipShown
                ToolTip.text: root.row.description
                ToolTip.timeout: 3000
                ToolTip.onVisibleChanged: if (!ToolTip.visible) info.tipShown = false
                onClicked: info.tipShown = true
                contentItem: GlyphIcon {
                    name: "info"
                    implicitWidth: 16
                    implicitHeight: 16
                    color: Theme.legibleOn(Theme.colors.PrimaryColor, Theme.colors.Background)
                }
            }
        }
        Loader {
            active: root.busy
            visible: active
            sourceComponent: BusyIndicator {
                objectName: "fieldBusy"
                implicitWidth: 16
                implicitHeight: 16
            }
        }
        Item {
            Layout.fillWidth: true
        }
        Loader {
            active: root.row.removable
            visible: active
            sourceComponent: ToolButton {
                objectName: "fieldRemoveButton"
                implicitWidth: 28
                implicitHeight: 28
                onClicked: root.row.remove()
                contentItem: GlyphIcon {
                    name: "close"
                    implicitWidth: 16
                    implicitHeight: 16
                    color: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.Background)
                }
            }
        }
    }

    // The view's own card, when it gave one.
    Column {
        id: cardHost
        width: root.width
        visible: cardHost.children.length > 0
    }

    // The parts card, made only for the views that give no card of their own.
    Loader {
        width: root.width
        active: cardHost.children.length === 0
        visible: active
        sourceComponent: Rectangle {
            id: card
            objectName: "fieldCard"
            implicitHeight: 48
            radius: 7
            color: Theme.colors.TextFieldBackground

            TapHandler {
                onTapped: (point) => {
                    const inTrailing = trailingPart.visible
                            && trailingPart.contains(trailingPart.mapFromItem(card, point.position));
                    if (inTrailing)
                        root.trailingTapped();
                    else
                        root.cardTapped();
                }
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                RowPartView {
                    part: root.row.leading
                    Layout.preferredWidth: implicitWidth
                }
                RowPartView {
                    objectName: "fieldMiddle"
                    part: root.row.middle
                    Layout.fillWidth: true
                }
                Loader {
                    active: root.extraShown && root.extra !== null
                    visible: active
                    sourceComponent: root.extra
                }
                RowPartView {
                    id: trailingPart
                    objectName: "fieldTrailing"
                    visible: root.row.trailingShown && kind !== ""
                    part: root.row.trailing
                    Layout.preferredWidth: implicitWidth
                }
            }
        }
    }
}

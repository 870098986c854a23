// Not bound: the parts made only when needed reach the view by id, unbound, since Qt 6.4
// cannot build a bound file's inline components where this view is made (inside a Loader,
// or as the base of another view); qmllint reads that as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// One of the three parts of a field row, as the model describes it: an
// option icon, the placeholder glyph, a text, the chevron, the calendar, a
// clear cross, an input whose changes are dropped, or an empty picture.
Item {
    id: root

    // {kind, text, url, hint}; empty for no part.
    required property var part
    readonly property string kind: root.part.kind === undefined ? "" : root.part.kind

    // The shown part: the text, which reads the part, or the loaded view of
    // the other kinds.
    readonly property Item shown: root.kind === "text" ? label : loader

    implicitWidth: root.shown.implicitWidth
    implicitHeight: root.shown.implicitHeight
    visible: root.kind !== ""

    Text {
        id: label
        // A long value ends in an ellipsis in its row; its editor shows it whole.
        readonly property bool mayElide: true

        textFormat: Text.PlainText
        objectName: "rowText"
        visible: root.kind === "text"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        text: label.visible ? root.part.text : ""
        elide: Text.ElideRight
        font.pixelSize: 15
        // Worked out only for a shown text: most parts of a form are pictures or nothing.
        color: !label.visible ? Theme.colors.PrimaryText
                              : root.part.hint ? Theme.legibleOn(Theme.colors.Hint, Theme.colors.TextFieldBackground)
                                               : Theme.legibleOn(Theme.colors.PrimaryText, Theme.colors.TextFieldBackground)
    }

    // The pictures' views, made only for a part that draws one: a form's parts are mostly texts or
    // nothing, and each view of the kinds below costs its making.
    Loader {
        id: loader
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        active: root.kind !== "" && root.kind !== "text"
        sourceComponent: pictures
    }

    Component {
        id: pictures
        Loader {
            sourceComponent: {
                switch (root.kind) {
                case "optionIcon": return optionIcon;
                case "placeholderGlyph": return glyph;
                case "chevron": return chevron;
                case "calendarIcon": return calendar;
                case "clearButton": return cross;
                case "textInput": return input;
                case "emptyPicture": return empty;
                }
                return null;
            }

            Component {
                id: optionIcon
                NetworkImage {
                    objectName: "rowOptionIcon"
                    implicitWidth: 24
                    implicitHeight: 24
                    url: root.part.url
                }
            }
            Component {
                id: glyph
                Rectangle {
                    objectName: "rowPlaceholderGlyph"
                    implicitWidth: 20
                    implicitHeight: 20
                    radius: 10
                    color: Theme.colors.Hint
                }
            }
            Component {
                id: chevron
                PelmoraIcon {
                    objectName: "rowChevron"
                    name: "selectFieldRightIcon"
                    implicitWidth: 16
                    implicitHeight: 16
                }
            }
            Component {
                id: calendar
                CalendarGlyph {
                    objectName: "rowCalendar"
                }
            }
            Component {
                id: cross
                GlyphIcon {
                    objectName: "rowClearGlyph"
                    name: "close"
                    implicitWidth: 18
                    implicitHeight: 18
                    color: Theme.legibleOn(Theme.colors.GrayText, Theme.colors.TextFieldBackground)
                }
            }
            Component {
                id: input
                TextArea {
                    objectName: "rowTextInput"
                    wrapMode: TextEdit.Wrap
                    background: null
                }
            }
            Component {
                id: empty
                Item {
                    implicitWidth: 1
                    implicitHeight: 1
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The single-select picker's view: a header with the back arrow, the search
// field and the spinner or clear control, then the list in its sections.
// Usable with the keyboard alone: the field has the focus, Down moves into
// the list, the arrows move in it, Enter or Space picks, Escape closes.
FocusScope {
    id: root

    required property BaseSearchBottomSheet sheet

    // The sections as one list of headings and rows.
    readonly property var entries: {
        const out = [];
        root.sheet.sections.forEach((section, s) => {
            if (section.title !== "")
                out.push({header: true, title: section.title, section: s, row: -1});
            section.rows.forEach((row, r) => {
                // A hidden row keeps its index for the pick but is not shown.
                if (!row.hidden)
                    out.push({header: false, title: row.name, iconUrl: row.iconUrl, maxLines: row.maxLines,
                              section: s, row: r});
            });
        });
        return out;
    }

    function activate(index: int) {
        const entry = root.entries[index];
        if (entry && !entry.header)
            root.sheet.pick(entry.section, entry.row);
    }

    // The sheet stands on the frame's field colour.
    readonly property color glyphColor: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.TextFieldBackground)

    implicitWidth: 375
    implicitHeight: 480
    focus: true

    Keys.onEscapePressed: root.sheet.close()

    Row {
        id: header
        y: 8
        width: parent.width
        // As tall as its buttons, which would otherwise reach over the list.
        height: 48
        spacing: 8

        ToolButton {
            onClicked: root.sheet.close()
            contentItem: GlyphIcon {
                objectName: "sheetBackGlyph"
                name: "back"
                color: root.glyphColor
            }
        }
        TextField {
            id: field
            width: header.width - 100
            focus: true
            placeholderText: root.sheet.hintText
            text: root.sheet.text
            background: null
            color: Theme.legibleOn(Theme.colors.PrimaryText, Theme.colors.TextFieldBackground)
            placeholderTextColor: Theme.legibleOn(Theme.colors.Hint, Theme.colors.TextFieldBackground)
            onTextEdited: root.sheet.onTextChanged(text)
            Keys.onDownPressed: list.enter()
            Keys.onEscapePressed: root.sheet.close()
        }
        BusyIndicator {
            width: 24
            height: 24
            visible: root.sheet.loading
            running: visible
        }
        ToolButton {
            visible: !root.sheet.loading && field.text !== ""
            onClicked: root.sheet.onTextChanged("")
            contentItem: GlyphIcon {
                objectName: "sheetClearGlyph"
                name: "close"
                color: root.glyphColor
            }
        }
    }

    Rectangle {
        id: divider
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: Theme.colors.LightGrayText
        opacity: 0.3
    }

    ListView {
        id: list

        function enter() {
            list.currentIndex = root.entries.findIndex(entry => !entry.header);
            list.forceActiveFocus();
        }

        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        keyNavigationEnabled: true
        currentIndex: -1
        model: root.entries
        Keys.onReturnPressed: root.activate(list.currentIndex)
        Keys.onEnterPressed: root.activate(list.currentIndex)
        Keys.onSpacePressed: root.activate(list.currentIndex)
        Keys.onUpPressed: event => {
            if (list.currentIndex <= 0)
                field.forceActiveFocus();
            else
                event.accepted = false;
        }
        delegate: ItemDelegate {
            id: entry
            required property var modelData
            required property int index
            width: ListView.view.width
            focusPolicy: Qt.NoFocus
            highlighted: entry.ListView.isCurrentItem && list.activeFocus
            onClicked: root.activate(entry.index)
            readonly property bool hasIcon: !entry.modelData.header && (entry.modelData.iconUrl ?? "") !== ""
            contentItem: Row {
                spacing: entry.hasIcon ? 10 : 0
                NetworkImage {
                    visible: entry.hasIcon
                    url: entry.hasIcon ? entry.modelData.iconUrl : ""
                    width: entry.hasIcon ? 24 : 0
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    textFormat: Text.PlainText
                    width: entry.availableWidth - (entry.hasIcon ? 34 : 0)
                    text: entry.modelData.title
                    wrapMode: Text.Wrap
                    maximumLineCount: entry.modelData.maxLines ?? 3
                    elide: Text.ElideRight
                    font.bold: entry.modelData.header
                    font.pixelSize: entry.modelData.header ? 15 : 16
                    color: entry.modelData.header ? Theme.colors.PrimaryColor : Theme.colors.GrayText
                }
            }
        }
    }

    Component.onCompleted: {
        field.forceActiveFocus();
        // The first load; its answer arrives after the first frame.
        root.sheet.start();
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The multi-select picker's view: the header with the back arrow, the search
// field and the spinner, clear control or "Add" button, then the Select All
// row and the tick rows in their sections. Usable with the keyboard alone:
// Down moves from the field into the list, Enter or Space toggles the row,
// Escape closes.
FocusScope {
    id: root

    required property MultiBoxSearchBottomSheet sheet

    // The Select All row, then the blocks as one list of headings and rows.
    readonly property var entries: {
        const out = [];
        if (root.sheet.selectAllShown)
            out.push({kind: "all", title: root.sheet.selectAllLabel, selected: root.sheet.selectAllChecked});
        root.sheet.blocks.forEach((block, b) => {
            if (block.title !== "")
                out.push({kind: "header", title: block.title, selected: false});
            block.rows.forEach((row, r) => out.push({kind: "row", title: row.name, iconUrl: row.iconUrl,
                                                     selected: row.selected, block: b, row: r}));
        });
        return out;
    }

    function activate(index: int) {
        const entry = root.entries[index];
        if (!entry)
            return;
        if (entry.kind === "all")
            root.sheet.tapSelectAll();
        else if (entry.kind === "row")
            root.sheet.toggle(entry.block, entry.row);
        // The rebuilt list keeps the keyboard's place.
        list.currentIndex = Math.min(index, list.count - 1);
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
            width: header.width - 140
            focus: true
            placeholderText: root.sheet.hintText
            text: root.sheet.text
            background: null
            color: Theme.legibleOn(Theme.colors.PrimaryText, Theme.colors.TextFieldBackground)
            placeholderTextColor: Theme.legibleOn(Theme.colors.Hint, Theme.colors.TextFieldBackground)
            onTextEdited: root.sheet.onTextChanged(text)
            Keys.onReturnPressed: root.sheet.addTypedLabel()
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
            visible: root.sheet.clearShown
            onClicked: root.sheet.onTextChanged("")
            contentItem: GlyphIcon {
                objectName: "sheetClearGlyph"
                name: "close"
                color: root.glyphColor
            }
        }
        ToolButton {
            id: add
            visible: root.sheet.addShown
            onClicked: root.sheet.addTypedLabel()
            contentItem: Row {
                spacing: 4
                PelmoraIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "addSVG"
                    width: 16
                    height: 16
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.sheet.addLabel
                    color: Theme.colors.PrimaryColor
                }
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
            list.currentIndex = root.entries.findIndex(entry => entry.kind !== "header");
            list.forceActiveFocus();
        }

        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        keyNavigationEnabled: true
        currentIndex: -1
        model: root.entries
        // The list ends with a blank space.
        bottomMargin: 40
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
            readonly property bool isHeader: entry.modelData.kind === "header"
            readonly property bool hasIcon: !entry.isHeader && (entry.modelData.iconUrl ?? "") !== ""
            width: ListView.view.width
            focusPolicy: Qt.NoFocus
            highlighted: entry.ListView.isCurrentItem && list.activeFocus
            onClicked: root.activate(entry.index)
            contentItem: Row {
                spacing: 8
                CheckBox {
                    visible: !entry.isHeader
                    checked: entry.modelData.selected
                    focusPolicy: Qt.NoFocus
                    onClicked: root.activate(entry.index)
                }
                NetworkImage {
                    visible: entry.hasIcon
                    url: entry.hasIcon ? entry.modelData.iconUrl : ""
                    width: entry.hasIcon ? 20 : 0
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    width: entry.availableWidth - 48 - (entry.hasIcon ? 28 : 0)
                    text: entry.modelData.title
                    wrapMode: Text.Wrap
                    maximumLineCount: 10
                    elide: Text.ElideRight
                    font.bold: entry.isHeader
                    font.pixelSize: entry.isHeader ? 15 : 16
                    color: entry.isHeader ? Theme.colors.PrimaryColor : Theme.colors.GrayText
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

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.RichTextEditor

// "Insert Table": the size of a new table. The software composer's dialog
// starts at 3 by 3 with header choices; the others start empty and insert
// only whole numbers. Counts run from 0 to 100.
Dialog {
    id: dialog

    // Kept inside the window, also on a phone's narrow screen.
    margins: 8

    required property RichTextController controller
    property int kind: CommentToolbarManager.Description

    readonly property bool withHeaders: dialog.kind === CommentToolbarManager.Software

    objectName: "tableDialog"
    // Shown and gone at once: nothing waits for a transition.
    enter: null
    exit: null
    title: "Insert Table"
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 32 : 320, 320)
    // A fill of its own: the style's shadowed one is not drawn by the software renderer,
    // and the labels must read on the page's colour in either mode.
    background: Rectangle {
        color: Theme.colors.Background
        radius: 8
    }
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    onAboutToShow: {
        rows.text = dialog.withHeaders ? "3" : ""
        columns.text = dialog.withHeaders ? "3" : ""
        headerRow.checked = true
        headerColumn.checked = false
    }

    function insert() {
        const rowCount = CommentToolbarManager.tableCount(rows.text, dialog.kind)
        const columnCount = CommentToolbarManager.tableCount(columns.text, dialog.kind)
        if (rowCount < 0 || columnCount < 0)
            return
        dialog.close()
        dialog.controller.insertTable(rowCount, columnCount, dialog.withHeaders && headerRow.checked,
                                      dialog.withHeaders && headerColumn.checked)
    }

    ColumnLayout {
        anchors.fill: parent

        TextField {
            id: rows

            objectName: "tableRows"
            Layout.fillWidth: true
            placeholderText: "Rows"
            placeholderTextColor: Theme.colors.Hint
            inputMethodHints: Qt.ImhDigitsOnly
        }
        TextField {
            id: columns

            objectName: "tableColumns"
            Layout.fillWidth: true
            placeholderText: "Columns"
            placeholderTextColor: Theme.colors.Hint
            inputMethodHints: Qt.ImhDigitsOnly
        }
        Label {
            textFormat: Text.PlainText
            visible: dialog.withHeaders
            text: "Header Configuration:"
            color: Theme.colors.GrayText
        }
        CheckBox {
            id: headerRow

            objectName: "tableHeaderRow"
            visible: dialog.withHeaders
            text: "Header Row"
        }
        CheckBox {
            id: headerColumn

            objectName: "tableHeaderColumn"
            visible: dialog.withHeaders
            text: "Header Column"
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: "Cancel"
                onClicked: dialog.close()
            }
            Button {
                objectName: "tableInsert"
                text: "Insert"
                onClicked: dialog.insert()
            }
        }
    }
}

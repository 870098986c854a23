import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.RichTextEditor

// "Edit Cell": one table cell's text, written into the table on Save.
Dialog {
    id: dialog

    // Kept inside the window, also on a phone's narrow screen.
    margins: 8

    required property RichTextController controller
    property int position: -1
    property int row: 0
    property int column: 0

    objectName: "cellDialog"
    title: "Edit Cell"
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 32 : 320, 320)
    enter: null
    exit: null

    function edit(position: int, cell: var) {
        dialog.position = position
        dialog.row = cell.row
        dialog.column = cell.column
        content.text = cell.text
        dialog.open()
        content.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent

        TextField {
            id: content

            objectName: "cellContent"
            Layout.fillWidth: true
            placeholderText: "Cell Content"
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: "Cancel"
                onClicked: dialog.close()
            }
            Button {
                objectName: "cellSave"
                text: "Save"
                onClicked: {
                    dialog.controller.updateTableCell(dialog.position, dialog.row, dialog.column, content.text)
                    dialog.close()
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The sheet of a board card over a dimmed board: Move (Server worklogs) or Edit
// (Server plans), then Delete. A tap on the dimmed part closes it.
Item {
    id: sheet

    required property TempoTimesheetsBoardController board

    Rectangle {
        objectName: "tempoCardSheetDim"
        anchors.fill: parent
        color: "#66000000"
        MouseArea {
            anchors.fill: parent
            onClicked: sheet.board.closeSheet()
        }
    }
    Rectangle {
        id: panel

        anchors.bottom: parent.bottom
        width: sheet.width
        height: sheet.height * 0.6
        radius: 12
        color: Theme.colors.TextFieldBackground
        MouseArea { anchors.fill: parent }
    }
    Column {
        y: panel.y
        width: sheet.width
        topPadding: 12
        Repeater {
            model: [
                { "name": "tempoSheetMove", "icon": "forward", "text": Texts.text("move", "Move"), "shown": sheet.board.sheetCanMove },
                { "name": "tempoSheetEdit", "icon": "pencil", "text": Texts.text("edit", "Edit"), "shown": sheet.board.sheetCanEdit },
                { "name": "tempoSheetDelete", "icon": "trash", "text": Texts.text("delete", "Delete"), "shown": true }
            ]
            delegate: ItemDelegate {
                id: row

                required property var modelData
                required property int index

                objectName: row.modelData.name
                visible: row.modelData.shown
                width: sheet.width
                height: visible ? 56 : 0
                onClicked: row.index === 0 ? sheet.board.sheetMove()
                         : row.index === 1 ? sheet.board.sheetEdit() : sheet.board.sheetDelete()
                background: Item {}
                contentItem: Row {
                    spacing: 16
                    leftPadding: 8
                    GlyphIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.modelData.icon
                        color: Theme.colors.AccentColor
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: row.modelData.text
                        font.pixelSize: 16
                        color: Theme.colors.AccentColor
                    }
                }
            }
        }
    }
}

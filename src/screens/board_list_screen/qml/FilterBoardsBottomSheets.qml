pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.BoardListScreen

// The board-type filter of the board list: a check box per type; a change
// filters the list at once, and the sheet stays open.
Column {
    id: sheet

    required property BoardsScreenAdapter adapter
    readonly property var types: adapter.kind === "BoardListInitial" ? [] : (adapter.data.types ?? [])

    objectName: "filterBoardsSheet"
    // The check boxes span the sheet they are shown in, on a phone as on a tablet.
    readonly property bool sceneGeometry: true
    width: parent ? parent.width : 300
    Repeater {
        model: sheet.types
        CheckDelegate {
            required property var modelData
            required property int index

            objectName: "boardTypeCheck_" + index
            width: sheet.width
            text: modelData.name
            checked: modelData.checked
            palette.text: Theme.colors.GrayText
            palette.windowText: Theme.colors.GrayText
            onToggled: sheet.adapter.setTypeChecked(index, checked)
        }
    }
}

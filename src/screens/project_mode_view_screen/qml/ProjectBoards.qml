pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.ProjectModeViewScreen

// The project's boards to choose from: the selected one checked; a tap on a
// row chooses its board and closes the sheet.
ListSheet {
    id: sheet

    required property ProjectScreenAdapter project

    objectName: "projectBoards"
    snaps: [0.3, 0.4]
    dialogOnTablet: false

    ListView {
        objectName: "projectBoardRows"
        anchors.fill: parent
        anchors.margins: 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.project.boardRows
        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "projectBoardRow_" + index
            width: ListView.view.width
            contentItem: RowLayout {
                spacing: 8
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.modelData.name
                    elide: Text.ElideRight
                    color: row.modelData.selected ? Theme.colors.GrayText : Theme.colors.LightGrayText
                }
                GlyphIcon {
                    objectName: "projectBoardCheck"
                    visible: row.modelData.selected
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    name: "check"
                    color: Theme.colors.AccentColor
                }
            }
            onClicked: {
                sheet.project.chooseBoard(row.index);
                sheet.close();
            }
        }
    }
}

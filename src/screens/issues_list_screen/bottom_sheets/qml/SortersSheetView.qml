pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssuesListScreen

// The sort sheet: the fields with the chosen ones first and their direction;
// "Done" sorts the list by the chosen fields. Closed any other way it changes nothing.
ListSheet {
    id: root

    required property IssueListScreenAdapter list

    objectName: "sortSheet"
    title: Texts.text("sortBy", "Sort by")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8

        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: filter

                objectName: "sortFilter"
                Layout.fillWidth: true
                placeholderText: Texts.text("startTypingHere", "Start typing here")
                placeholderTextColor: Theme.colors.Hint
                text: root.list.sorters.filter
                onTextEdited: root.list.sorters.filter = text
            }
            Button {
                objectName: "sortDone"
                flat: true
                text: Texts.text("done", "Done")
                palette.buttonText: Theme.colors.AccentColor
                onClicked: {
                    root.list.confirmSorters();
                    root.close();
                }
            }
        }
        ListView {
            objectName: "sortFields"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.list.sorters.rows
            delegate: ItemDelegate {
                id: row

                required property var modelData
                required property int index

                objectName: "sortField_" + index
                width: ListView.view.width
                text: modelData.name
                background: Rectangle {
                    radius: 5
                    color: row.modelData.chosen ? Theme.colors.SelectedChip : "transparent"
                }
                onClicked: root.list.sorters.toggle(index)

                ToolButton {
                    objectName: "sortDirection"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.modelData.chosen
                    text: row.modelData.asc ? "\u2191" : "\u2193"
                    onClicked: root.list.sorters.flip(row.index)
                }
            }
        }
    }
}

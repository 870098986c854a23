pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssuesListScreen

// The fields shown on the cards, with a filter by name; a tap shows or hides
// a field at once.
ListSheet {
    id: root

    required property IssueListScreenAdapter list

    objectName: "fieldsSheet"
    title: Texts.text("selectFieldsToDisplay", "Select the fields you'd like to display in the issue cards")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8

        TextField {
            objectName: "fieldsFilter"
            Layout.fillWidth: true
            placeholderText: Texts.text("startTypingHere", "Start typing here")
            placeholderTextColor: Theme.colors.Hint
            text: root.list.fields.filter
            onTextEdited: root.list.fields.filter = text
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.list.fields.rows
            delegate: CheckDelegate {
                id: row

                required property var modelData
                required property int index

                objectName: "fieldsRow_" + index
                width: ListView.view.width
                text: modelData.name
                // The mark follows the list, not the tap.
                checkable: false
                checked: modelData.selected
                background: Rectangle {
                    radius: 5
                    color: row.modelData.selected ? Theme.colors.SelectedChip : "transparent"
                }
                onClicked: root.list.fields.toggle(index)
            }
        }
    }
}

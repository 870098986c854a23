pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.IssuesListScreen

// Asks for the name of a new filter made from the list's query; saving
// without a name keeps the sheet open.
ListSheet {
    id: root

    required property IssueListScreenAdapter list

    objectName: "saveFilterSheet"
    snaps: [0.3, 0.4]
    dialogOnTablet: false
    onAboutToShow: root.list.filterName?.edit("")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12

        // The form's own text field; made while the sheet shows.
        Repeater {
            model: root.visible && root.list.filterName ? [root.list.filterName] : []
            TextInputField {
                required property TextInputRow modelData

                objectName: "filterName"
                Layout.fillWidth: true
                input: modelData
            }
        }
        Button {
            objectName: "saveFilter"
            Layout.alignment: Qt.AlignRight
            flat: true
            text: Texts.text("saveFilter", "Save Filter")
            palette.buttonText: Theme.colors.AccentColor
            onClicked: if (root.list.saveTypedFilter()) root.close()
        }
        Item {
            Layout.fillHeight: true
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Navigation as Nav

// A component's two actions; a tap closes the sheet with the action, which the tab then runs.
Column {
    id: sheet

    objectName: "componentActionsSheet"
    width: parent ? parent.width : 320

    Repeater {
        model: [{action: "edit", icon: "\u270E", label: Texts.text("editComponent", "Edit component")},
                {action: "delete", icon: "\u2715", label: Texts.text("deleteComponent", "Delete component")}]
        ItemDelegate {
            id: row

            required property var modelData

            objectName: "componentAction_" + modelData.action
            width: sheet.width
            onClicked: Nav.Navigator.pop(row.modelData.action)
            contentItem: RowLayout {
                spacing: 12
                Text {
                    text: row.modelData.icon
                    font.pixelSize: 16
                    color: Theme.colors.GrayText
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.modelData.label
                    color: Theme.colors.PrimaryText
                }
            }
        }
    }
}

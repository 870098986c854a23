pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Navigation as Nav

// A version's actions; a tap closes the sheet with the row's action, which the tab then runs.
Column {
    id: sheet

    required property var rows

    objectName: "releasesActionsSheet"
    width: parent ? parent.width : 320

    Repeater {
        model: sheet.rows
        ItemDelegate {
            id: row

            required property var modelData

            readonly property color tint: row.modelData.destructive
                ? Theme.legibleOn(Theme.colors.ErrorText, Theme.colors.BottomSheetBackground)
                : Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.BottomSheetBackground)

            objectName: "versionAction_" + modelData.action
            width: sheet.width
            onClicked: Nav.Navigator.pop(row.modelData.action)
            contentItem: RowLayout {
                spacing: 12
                Text {
                    text: ({edit: "\u270E", release: "\u2691", unrelease: "\u21BA", archive: "\u25A4",
                            unarchive: "\u25A5", "delete": "\u2715"})[row.modelData.action] ?? ""
                    font.pixelSize: 16
                    color: row.tint
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.modelData.label
                    color: row.modelData.destructive ? row.tint : Theme.colors.GrayText
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.SettingsScreen

// The short settings sheet of the login screens: its rows, 16 in from
// either side.
Item {
    id: sheet

    objectName: "simpleSettingsSheet"
    implicitHeight: list.implicitHeight + 16

    SimpleSettingsRows {
        id: rows
    }

    Column {
        id: list

        x: 16
        y: 8
        width: sheet.width - 32

        Repeater {
            model: rows

            SingleSettingsRow {
                required property int index

                width: list.width
                tapAction: () => rows.tap(index)
            }
        }
    }
}

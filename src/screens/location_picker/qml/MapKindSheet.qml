pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Navigation as Nav
import Trelliq.Theme as T

// The map kinds: one row each; a tap closes the sheet with the kind's stored index.
Item {
    id: sheet

    required property var rows

    objectName: "mapKindSheet"
    implicitWidth: 360
    implicitHeight: 200

    Column {
        anchors.fill: parent
        spacing: 4

        Repeater {
            model: sheet.rows
            delegate: ItemDelegate {
                id: row

                required property var modelData

                objectName: "mapKind" + row.modelData.index
                width: sheet.width
                text: row.modelData.icon + "  " + row.modelData.title
                font.pixelSize: Nav.Navigator.isDesktopOrTablet ? 16 : 14
                palette.text: T.Theme.colors.PrimaryText
                onClicked: Nav.Navigator.pop(row.modelData.index)
            }
        }
    }
}

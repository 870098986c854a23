pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization

// The add sheet of the timesheets over a dimmed page: Log Time and Plan Time; a tap
// on the dimmed part closes it.
Item {
    id: sheet

    signal logTime()
    signal planTime()
    signal dismissed()

    Rectangle {
        objectName: "tempoAddSheetDim"
        anchors.fill: parent
        color: "#66000000"
        MouseArea {
            anchors.fill: parent
            onClicked: sheet.dismissed()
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
                { "name": "tempoLogTime", "icon": "clockPlus", "text": Texts.text("logTime", "Log Time") },
                { "name": "tempoPlanTime", "icon": "clock", "text": Texts.text("planTime", "Plan Time") }
            ]
            delegate: ItemDelegate {
                id: row

                required property var modelData
                required property int index

                objectName: row.modelData.name
                width: sheet.width
                height: 56
                onClicked: row.index === 0 ? sheet.logTime() : sheet.planTime()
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

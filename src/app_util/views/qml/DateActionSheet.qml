pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.AppUtil
import Trelliq.Theme

// The date actions' sheet: a heading, then "create event" and "copy"; the
// sheet stays open after either action.
Item {
    id: sheet

    required property DateActions actions
    required property date date
    required property string eventTitle
    required property string heading
    required property string createEventLabel
    required property string copyLabel

    implicitWidth: 360
    implicitHeight: 140

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.TextFieldBackground
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 15

        Text {
            textFormat: Text.PlainText
            text: sheet.heading
            font.family: "Montserrat"
            font.pixelSize: 14
            font.weight: Font.Normal
            color: Theme.colors.AccentColor
        }

        Repeater {
            model: [
                { name: "createEventAction", icon: "\u270E", label: sheet.createEventLabel },
                { name: "copyAction", icon: "\u29C9", label: sheet.copyLabel }
            ]
            delegate: Item {
                id: row

                required property var modelData

                objectName: row.modelData.name
                width: content.implicitWidth
                height: content.implicitHeight

                Row {
                    id: content
                    spacing: 10
                    Text {
                        textFormat: Text.PlainText
                        text: row.modelData.icon
                        font.pixelSize: 18
                        color: Theme.colors.AccentColor
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: row.modelData.label
                        font.family: "Montserrat"
                        font.pixelSize: 14
                        color: Theme.colors.LightGrayText
                    }
                }

                TapHandler {
                    onTapped: {
                        if (row.modelData.name === "copyAction")
                            sheet.actions.copy(sheet.date)
                        else
                            sheet.actions.createEvent(sheet.date, sheet.eventTitle)
                    }
                }
            }
        }
    }
}

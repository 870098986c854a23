pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization

// The objects this one refers to and those that refer to it, each under its heading.
Rectangle {
    id: box

    property var outbound: []
    property var inbound: []

    signal tapped(string section, int index)

    implicitHeight: column.implicitHeight + 16
    radius: 10
    color: Theme.colors.Background

    Column {
        id: column

        x: 8
        y: 8
        width: box.width - 16

        Repeater {
            model: [{ "section": "outbound", "heading": Texts.text("outboundReferences", "Outbound References"), "rows": box.outbound },
                    { "section": "inbound", "heading": Texts.text("inboundReferences", "Inbound References"), "rows": box.inbound }]

            delegate: Column {
                id: group

                required property var modelData

                width: column.width
                visible: group.modelData.rows.length > 0

                Label {
                    objectName: group.modelData.section + "Heading"
                    textFormat: Text.PlainText
                    text: group.modelData.heading
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.colors.AccentColor
                }
                Repeater {
                    model: group.modelData.rows

                    delegate: LinkedObjectRow {
                        required property var modelData
                        required property int index

                        objectName: group.modelData.section + "Row_" + index
                        width: group.width
                        link: modelData
                        onTapped: box.tapped(group.modelData.section, index)
                    }
                }
            }
        }
    }
}

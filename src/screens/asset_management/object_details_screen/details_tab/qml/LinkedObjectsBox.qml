pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.AssetManagement

// Linked items in groups, each under its heading (none when empty): the objects this one refers
// to and those that refer to it, or the connected issues.
Rectangle {
    id: box

    // Each {"section", "heading", "rows"}.
    property var sections: []

    signal tapped(string section, int index)
    signal lozengeTapped(string section, int index)

    implicitHeight: column.implicitHeight + 16
    radius: 10
    color: Theme.colors.Background

    Column {
        id: column

        x: 8
        y: 8
        width: box.width - 16
        spacing: 4

        Repeater {
            model: box.sections

            delegate: Column {
                id: group

                required property var modelData

                width: column.width
                visible: group.modelData.rows.length > 0

                Label {
                    objectName: group.modelData.section + "Heading"
                    visible: group.modelData.heading !== ""
                    textFormat: Text.PlainText
                    text: group.modelData.heading
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.colors.AccentColor
                }
                Repeater {
                    model: group.modelData.rows

                    delegate: LinkSubTasksRow {
                        required property var modelData
                        required property int index

                        objectName: group.modelData.section + "Row_" + index
                        width: group.width
                        issueKey: modelData.issueKey
                        summary: modelData.summary
                        typeIconUrl: modelData.typeIconUrl
                        priorityIconUrl: modelData.priorityIconUrl
                        statusName: modelData.statusName
                        statusColor: modelData.statusColour !== "" ? modelData.statusColour
                                                                   : Theme.colors[modelData.statusColourKey]
                        statusTextColor: modelData.statusTextColourKey !== "" ? Theme.colors[modelData.statusTextColourKey]
                                                                              : Theme.colors.GrayText
                        onTapped: box.tapped(group.modelData.section, index)
                        onLozengeTapped: box.lozengeTapped(group.modelData.section, index)
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// One line of the board list: a section heading, or a board's name.
Item {
    id: line

    required property var modelData

    readonly property bool heading: modelData.kind === "heading"

    signal tapped(string section, int row)

    implicitHeight: heading ? 40 : 44

    Label {
        objectName: "boardsHeading_" + line.modelData.section
        visible: line.heading
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: parent.width - 32
        textFormat: Text.PlainText
        text: line.modelData.title
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        font.pixelSize: line.modelData.section === "all" ? 18 : 16
        font.weight: Font.DemiBold
        color: Theme.colors.DashboardTitle
    }

    ItemDelegate {
        id: board

        objectName: "boardRow_" + line.modelData.section + "_" + line.modelData.row
        visible: !line.heading
        anchors.fill: parent
        text: line.modelData.title
        onClicked: line.tapped(line.modelData.section, line.modelData.row)
        contentItem: Label {
            textFormat: Text.PlainText
            text: board.text
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: Theme.colors.LightGrayText
        }
    }
}

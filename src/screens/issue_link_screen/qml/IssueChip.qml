import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// One picked issue: its type icon, key and summary, and a close icon. Its
// colour tells how linking it went.
Rectangle {
    id: chip

    required property var modelData
    required property int index
    property real maxWidth: 300

    signal removed(int row)

    objectName: "issueLinkChip_" + chip.modelData.key
    readonly property string look: chip.modelData.look
    width: Math.min(maxWidth, row.implicitWidth + 16)
    height: 32
    radius: 16
    color: look === "linked" ? Qt.rgba(0, 0.6, 0, 0.7) : look === "failed" ? Qt.rgba(0.9, 0, 0, 0.9) : Theme.colors.SelectedChip

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 6
        NetworkImage {
            implicitWidth: 20
            implicitHeight: 20
            url: chip.modelData.icon
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: chip.modelData.text
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.colors.GrayText
        }
        ToolButton {
            objectName: "issueLinkChipRemove_" + chip.modelData.key
            implicitWidth: 24
            implicitHeight: 24
            text: "\u2715"
            onClicked: chip.removed(chip.index)
        }
    }
}

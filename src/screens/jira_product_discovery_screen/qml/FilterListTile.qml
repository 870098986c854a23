pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// One field that can be added: its icon in a box 15 wide, a gap of 15 and its name;
// a tap anywhere on the row picks it.
ItemDelegate {
    id: tile

    required property string name
    required property string fieldIcon

    padding: 0
    bottomPadding: 15
    contentItem: RowLayout {
        spacing: 15
        Item {
            Layout.preferredWidth: 15
            Layout.preferredHeight: 18
            JpdFieldIcon {
                anchors.centerIn: parent
                name: tile.fieldIcon
                color: Theme.colors.GrayText
            }
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: tile.name
            elide: Text.ElideRight
            color: Theme.colors.PrimaryText
        }
    }
}

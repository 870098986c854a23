pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The users offered for the mention being typed: name, and the e-mail
// address on Cloud or the user name on Data Center.
Rectangle {
    id: panel

    property var users: []
    property bool isCloud: false
    property real maximumHeight: 300

    signal chosen(var user)

    height: Math.min(list.contentHeight, panel.maximumHeight)
    radius: 4
    color: Theme.colors.TextFieldBackground
    border.color: Theme.colors.SelectedChip

    ListView {
        id: list

        anchors.fill: parent
        clip: true
        model: panel.users

        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "mentionRow" + row.index
            width: ListView.view.width
            contentItem: Column {
                Text {
                    textFormat: Text.PlainText
                    text: row.modelData.displayName ?? ""
                    font.pixelSize: 14
                    color: Theme.colors.GrayText
                }
                Text {
                    textFormat: Text.PlainText
                    text: "@ " + ((panel.isCloud ? row.modelData.emailAddress : row.modelData.name) ?? "")
                    font.pixelSize: 10
                    color: Theme.colors.LightGrayText
                }
            }
            onClicked: panel.chosen(row.modelData)
        }
    }
}

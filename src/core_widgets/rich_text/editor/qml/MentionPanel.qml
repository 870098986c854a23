pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// What the mention search found for the word being typed (MentionResults): a
// spinner while it runs, its failure's own words, or the users, each with its
// round 32 x 32 avatar, its name, and the e-mail address on Cloud or the user
// name on Data Center.
Rectangle {
    id: panel

    property var results: ({})
    property bool isCloud: false
    property real maximumHeight: 300
    readonly property string kind: panel.results.kind ?? ""

    signal chosen(var user)

    height: Math.min(panel.kind === "Loaded" ? list.contentHeight : 80, panel.maximumHeight)
    radius: 4
    color: Theme.colors.TextFieldBackground
    border.color: Theme.colors.SelectedChip

    BusyIndicator {
        objectName: "mentionLoading"
        anchors.centerIn: parent
        visible: panel.kind === "Loading"
        running: visible
    }

    Text {
        objectName: "mentionFailure"
        anchors.fill: parent
        anchors.margins: 8
        visible: panel.kind === "Failed"
        textFormat: Text.PlainText
        text: panel.results.message ?? ""
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: Theme.colors.GrayText
    }

    ListView {
        id: list

        anchors.fill: parent
        clip: true
        visible: panel.kind === "Loaded"
        model: panel.kind === "Loaded" ? panel.results.users : []

        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "mentionRow" + row.index
            width: ListView.view.width
            contentItem: Row {
                spacing: 8

                NetworkImage {
                    objectName: "mentionAvatar"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    round: true
                    url: row.modelData.avatarUrls?.["32x32"] ?? ""
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter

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
            }
            onClicked: panel.chosen(row.modelData)
        }
    }
}

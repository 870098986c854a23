pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueLink

// The site's link wordings; the chosen one carries a check mark. A tapped
// row chooses it and closes the sheet.
Item {
    id: sheet

    required property IssueLinkScreenAdapter adapter

    objectName: "issueLinkTypesSheet"
    implicitWidth: 360
    implicitHeight: Math.min(types.contentHeight, 600)

    ListView {
        id: types

        objectName: "issueLinkTypes"
        anchors.fill: parent
        clip: true
        model: sheet.adapter.kind === "IssueLinkLoaded" ? sheet.adapter.data.types : []
        delegate: ItemDelegate {
            id: entry

            required property var modelData
            required property int index

            objectName: "issueLinkType_" + entry.index
            width: ListView.view.width
            height: 48
            onClicked: sheet.adapter.chooseType(entry.index)
            contentItem: RowLayout {
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entry.modelData.text
                    color: Theme.colors.GrayText
                }
                Label {
                    textFormat: Text.PlainText
                    visible: entry.modelData.selected === true
                    text: "\u2713"
                    color: Theme.colors.AccentColor
                }
            }
        }
    }
}

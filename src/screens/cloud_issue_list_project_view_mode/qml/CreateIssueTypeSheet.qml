pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// Quick create's type picker: one radio row per offered type, the chosen one
// marked; a tap chooses it and closes the picker.
ListSheet {
    id: picker

    required property CloudIssueListAdapter list

    readonly property var create: list.quickCreate

    objectName: "createIssueTypeSheet"
    snaps: [0.3, 0.5, 1.0]
    dialogOnTablet: false

    ListView {
        anchors.fill: parent
        clip: true
        model: picker.create.types ?? []
        delegate: RadioButton {
            id: typeRow

            required property var modelData
            required property int index

            objectName: "createTypeRow_" + index
            width: ListView.view.width
            checked: index === picker.create.chosen
            onClicked: {
                picker.list.chooseCreateType(index);
                picker.close();
            }
            contentItem: Row {
                leftPadding: typeRow.indicator.width + typeRow.spacing
                spacing: 8
                NetworkImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    url: typeRow.modelData.icon
                    errorSvg: GlyphIcons.svg("warning", Theme.colors.GrayText)
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: typeRow.modelData.name
                    color: Theme.colors.PrimaryText
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Components

// One component: name and menu, description, the lead, its status and its issue count.
ItemDelegate {
    id: card

    required property ComponentsScreenAdapter adapter
    required property var modelData
    required property int index

    objectName: "componentCard_" + index
    padding: 12
    onClicked: card.adapter.tapComponent(card.index)
    background: Rectangle {
        radius: 12
        color: card.modelData.selected ? Theme.colors.SelectedIssueTablet : Theme.colors.TextFieldBackground
        border.width: 0.5
        border.color: Theme.colors.TableBorder
    }
    contentItem: cardContent
    ColumnLayout {
        id: cardContent

        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                objectName: "componentName_" + card.index
                Layout.fillWidth: true
                text: card.modelData.name
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.colors.PrimaryText
            }
            ToolButton {
                objectName: "componentMenu_" + card.index
                text: "\u22EE"
                palette.buttonText: Theme.colors.GrayText
                onClicked: card.adapter.openActions(card.index)
            }
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: card.modelData.description !== ""
            text: card.modelData.description
            maximumLineCount: 3
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
            color: Theme.colors.LightGrayText
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item {
                implicitWidth: 24
                implicitHeight: 24
                NetworkImage {
                    anchors.fill: parent
                    visible: card.modelData.avatar !== ""
                    url: card.modelData.avatar
                }
                Text {
                    objectName: "componentNoLead_" + card.index
                    anchors.centerIn: parent
                    visible: card.modelData.avatar === ""
                    text: "\u263A"
                    font.pixelSize: 18
                    color: Theme.colors.GrayText
                }
            }
            Rectangle {
                implicitWidth: status.implicitWidth + 16
                implicitHeight: status.implicitHeight + 6
                radius: 10
                color: card.modelData.archived ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : Qt.rgba(0.3, 0.69, 0.31, 0.15)
                Text {
                    id: status

                    textFormat: Text.PlainText
                    objectName: "componentStatus_" + card.index
                    anchors.centerIn: parent
                    text: card.modelData.statusLabel
                    font.pixelSize: 12
                    color: Theme.colors.PrimaryText
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                text: "#"
                font.pixelSize: 14
                color: Theme.colors.GrayText
            }
            Text {
                textFormat: Text.PlainText
                objectName: "componentCount_" + card.index
                visible: card.modelData.count >= 0
                text: String(card.modelData.count)
                color: Theme.colors.PrimaryText
            }
            BusyIndicator {
                objectName: "componentCountBusy_" + card.index
                visible: card.modelData.count < 0
                running: visible
                implicitWidth: 18
                implicitHeight: 18
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Releases

// One version: name and menu, description, status chip and dates; a tap opens its issues.
ItemDelegate {
    id: card

    required property ReleasesScreenAdapter adapter
    required property var modelData
    required property int index
    readonly property color statusBase: card.modelData.statusColorKey !== ""
        ? Theme.colors[card.modelData.statusColorKey] : "#4caf50"
    readonly property color statusFill: Qt.tint(Theme.colors.TextFieldBackground,
                                                Qt.rgba(card.statusBase.r, card.statusBase.g, card.statusBase.b, 0.12))
    readonly property color statusColor: Theme.legibleOn(card.statusBase, card.statusFill)

    objectName: "versionCard_" + index
    padding: 12
    highlighted: card.adapter.selectedVersionId === card.modelData.id
    onClicked: card.adapter.tapVersion(card.index)
    background: Rectangle {
        radius: 8
        color: Theme.colors.TextFieldBackground
        border.width: card.highlighted ? 1 : 0.5
        border.color: card.highlighted ? Theme.colors.AccentColor : Theme.colors.TableBorder
    }
    contentItem: cardContent
    ColumnLayout {
        id: cardContent

        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                objectName: "versionName_" + card.index
                Layout.fillWidth: true
                text: card.modelData.name
                elide: Text.ElideRight
                maximumLineCount: 1
                font.weight: Font.DemiBold
                font.pixelSize: 15
                color: Theme.colors.PrimaryText
            }
            BusyIndicator {
                visible: card.modelData.busy === true
                running: visible
                implicitWidth: 20
                implicitHeight: 20
            }
            ToolButton {
                objectName: "versionMenu_" + card.index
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
        Rectangle {
            objectName: "versionStatus_" + card.index
            implicitWidth: status.implicitWidth + 16
            implicitHeight: status.implicitHeight + 6
            radius: 10
            color: card.statusFill
            border.color: card.statusBase
            Text {
                id: status

                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: card.modelData.statusLabel
                font.pixelSize: 12
                color: card.statusColor
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "versionDates_" + card.index
            Layout.fillWidth: true
            visible: card.modelData.dateLine !== ""
            text: card.modelData.dateLine
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Theme.colors.LightGrayText
        }
    }
}

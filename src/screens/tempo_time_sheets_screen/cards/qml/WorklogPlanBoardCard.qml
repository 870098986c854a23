pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The board's card of one worklog or plan: its title and three-dot button above,
// its type mark, key and time below. The drag copy has a size of its own.
Rectangle {
    id: card

    required property string title
    required property string cardKey
    required property string time
    required property string iconUrl
    property bool isDragFeedback: false
    property real cardWidth: 200
    property real cardHeight: 95

    signal sheetRequested()

    implicitHeight: isDragFeedback ? cardHeight : content.implicitHeight + 20
    width: isDragFeedback ? cardWidth : implicitWidth
    radius: 8
    color: Theme.colors.TextFieldBackground
    border.width: 1
    border.color: card.isDragFeedback ? "black" : Theme.colors.Shadow

    Column {
        id: content

        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        Row {
            width: parent.width
            Label {
                width: parent.width - more.width
                textFormat: Text.PlainText
                text: card.title
                color: Theme.colors.GrayText
                wrapMode: Text.Wrap
                maximumLineCount: card.isDragFeedback ? 6 : 100
                elide: Text.ElideRight
            }
            ToolButton {
                id: more

                objectName: "tempoCardMore"
                width: 28
                height: 28
                padding: 2
                contentItem: GlyphIcon { name: "more"; color: Theme.colors.ActionsGray }
                onClicked: if (!card.isDragFeedback) card.sheetRequested()
            }
        }
        Row {
            width: parent.width
            spacing: 6
            TempoTypeMark {
                anchors.verticalCenter: parent.verticalCenter
                iconUrl: card.iconUrl
                markColor: "white"
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 22 - timeText.width - 12
                textFormat: Text.PlainText
                text: card.cardKey
                color: Theme.colors.LightGrayText
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                id: timeText

                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: card.time
                color: Theme.colors.AccentColor
                maximumLineCount: 1
            }
        }
    }
}

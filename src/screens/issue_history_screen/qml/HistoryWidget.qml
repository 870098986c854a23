pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation

// One change: its author with avatar, how long ago, and every changed field
// with its old value on the left and the new one on the right. Positioners, not
// layouts: a layout keeps a wrapped label's height from a width it never has.
Rectangle {
    id: card

    required property var change
    readonly property bool wide: Navigator.isDesktopOrTablet

    objectName: "historyChange"
    implicitHeight: body.height + 20
    radius: 8
    color: Theme.colors.TextFieldBackground

    Column {
        id: body

        x: 10
        y: 10
        width: card.width - 20
        spacing: 5
        Row {
            spacing: 10
            NetworkImage {
                width: 40
                height: 40
                url: card.change.avatar
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Label {
                    textFormat: Text.PlainText
                    text: card.change.author
                    font.pixelSize: card.wide ? 18 : 14
                    color: Theme.colors.AccentColor
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "historyAgo"
                    text: card.change.ago
                    font.pixelSize: card.wide ? 14 : 10
                    color: Theme.colors.LightGrayText
                }
            }
        }
        Rectangle {
            width: body.width
            height: 1
            color: Theme.colors.SelectedChip
        }
        Repeater {
            model: card.change.items
            Column {
                id: item

                required property var modelData

                width: body.width
                spacing: 5
                Label {
                    textFormat: Text.PlainText
                    width: item.width
                    text: item.modelData.title
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    font.weight: Font.Medium
                    color: Theme.colors.GrayText
                }
                // Old on the left, new on the right, from one top line; an id is one long
                // word, so a value breaks anywhere to stay within its half.
                Item {
                    id: values

                    readonly property real half: Math.max(0, (width - arrow.implicitWidth - 16) / 2)

                    width: item.width
                    height: Math.max(fromValue.height, toValue.height)
                    Label {
                        id: fromValue

                        textFormat: Text.PlainText
                        objectName: "historyFrom"
                        width: values.half
                        text: item.modelData.from
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        color: Theme.colors.LightGrayText
                    }
                    Label {
                        id: arrow

                        textFormat: Text.PlainText
                        objectName: "historyArrow"
                        x: values.half + 8
                        text: "\u2192"
                        color: Theme.colors.LightGrayText
                    }
                    Label {
                        id: toValue

                        textFormat: Text.PlainText
                        objectName: "historyTo"
                        x: values.width - values.half
                        width: values.half
                        text: item.modelData.to
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        color: Theme.colors.GrayText
                    }
                }
            }
        }
    }
}

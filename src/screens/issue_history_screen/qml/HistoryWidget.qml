pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation

// One change: its author with avatar, how long ago, and every changed field
// with its old value on the left and the new one on the right.
Rectangle {
    id: card

    required property var change
    readonly property bool wide: Navigator.isDesktopOrTablet

    objectName: "historyChange"
    implicitHeight: body.implicitHeight + 20
    radius: 8
    color: Theme.colors.TextFieldBackground

    ColumnLayout {
        id: body

        x: 10
        y: 10
        width: card.width - 20
        RowLayout {
            spacing: 10
            NetworkImage {
                implicitWidth: 40
                implicitHeight: 40
                url: card.change.avatar
            }
            ColumnLayout {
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
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colors.SelectedChip
        }
        Repeater {
            model: card.change.items
            ColumnLayout {
                id: item

                required property var modelData

                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    text: item.modelData.title
                    font.weight: Font.Medium
                    color: Theme.colors.GrayText
                }
                // Old on the left, new on the right, from one top line; an id is one long
                // word, so a value breaks anywhere to stay within its half.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        textFormat: Text.PlainText
                        objectName: "historyFrom"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        text: item.modelData.from
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        color: Theme.colors.LightGrayText
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "historyArrow"
                        Layout.alignment: Qt.AlignTop
                        text: "\u2192"
                        color: Theme.colors.LightGrayText
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "historyTo"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        text: item.modelData.to
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        color: Theme.colors.GrayText
                    }
                }
            }
        }
    }
}

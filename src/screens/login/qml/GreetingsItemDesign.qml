pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// One choice of the greeting: icon, title and a double chevron.
ItemDelegate {
    id: tile

    required property string title
    required property string iconName
    property var tapAction: null

    implicitHeight: 64
    background: Rectangle {
        radius: 16
        color: Theme.colors.ManageAccountsItem
    }
    onClicked: if (tile.tapAction) tile.tapAction.call(tile)

    contentItem: RowLayout {
        spacing: 16

        PelmoraIcon {
            name: tile.iconName
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: tile.title
            font.pixelSize: 16
            color: Theme.colors.GrayText
        }
        Label {
            textFormat: Text.PlainText
            text: "»"
            font.pixelSize: 20
            color: Theme.colors.AccentColor
        }
    }
}

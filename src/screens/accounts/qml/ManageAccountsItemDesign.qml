pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// One stored account: avatar, e-mail address over the site, and the cancel
// icon, or a spinner while the account is being made active.
ItemDelegate {
    id: row

    required property string email
    required property string site
    required property string avatarUrl
    required property bool switching
    property var tapAction: null
    property var deleteAction: null

    objectName: "accountRow:" + row.email
    implicitHeight: 72
    background: Rectangle {
        radius: 25
        color: Theme.colors.ManageAccountsItem
    }
    onClicked: if (row.tapAction) row.tapAction.call(row)

    contentItem: RowLayout {
        spacing: 12

        NetworkImage {
            Layout.preferredWidth: 45
            Layout.preferredHeight: 45
            url: row.avatarUrl
            errorSvg: ""
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.email
                font.pixelSize: 16
                color: Theme.legibleOn(Theme.colors.GrayText, Theme.colors.ManageAccountsItem)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.site
                font.pixelSize: 14
                color: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.ManageAccountsItem)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        BusyIndicator {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: row.switching
            running: visible
        }
        ToolButton {
            objectName: "deleteAccount:" + row.email
            visible: !row.switching
            contentItem: GlyphIcon {
                name: "close"
                color: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.ManageAccountsItem)
            }
            onClicked: if (row.deleteAction) row.deleteAction.call(row)
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.ShareScreen

// The share bar: the count, the attach text, Add (the attachment sheet) and
// Cancel, which closes the topmost page of the share (the search over the
// share screen when it is open, else the share screen).
ToolBar {
    id: bar

    required property ShareScreenController share

    background: Rectangle {
        color: Theme.colors.TextFieldBackground
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        Label {
            textFormat: Text.PlainText
            objectName: "shareCount"
            text: bar.share.countText
            color: Theme.colors.GrayText
        }
        Button {
            objectName: "shareAttachText"
            Layout.fillWidth: true
            flat: true
            text: bar.share.attachText
        }
        Button {
            objectName: "shareAdd"
            text: "Add"
            onClicked: bar.share.addMore()
        }
        Button {
            objectName: "shareCancel"
            flat: true
            text: Texts.text("cancel", "Cancel")
            onClicked: bar.share.cancel()
        }
    }
}

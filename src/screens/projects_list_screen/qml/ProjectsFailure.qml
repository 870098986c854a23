import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization

// Why the site's projects could not be read, with a way to try again.
ColumnLayout {
    id: root

    property string message
    property real topPadding: 0

    signal retry()

    spacing: 8
    Item {
        Layout.preferredHeight: root.topPadding
    }
    Label {
        textFormat: Text.PlainText
        objectName: "projectsError"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        text: root.message
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.colors.PrimaryText
    }
    Button {
        objectName: "projectsRetry"
        Layout.alignment: Qt.AlignHCenter
        text: Texts.text("retry", "Retry")
        onClicked: root.retry()
    }
}

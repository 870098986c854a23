import QtQuick
import Trelliq.Theme

// The floating bar that reports a finished action; a new one replaces the one showing.
Rectangle {
    id: bar

    function show(text: string) {
        label.text = text;
        bar.visible = true;
        hide.restart();
    }

    objectName: "releasesMessageBar"
    visible: false
    height: label.implicitHeight + 24
    radius: 8
    color: Theme.colors.TextFieldBackground
    border.width: 1
    border.color: Theme.colors.TableBorder

    Text {
        id: label

        textFormat: Text.PlainText
        objectName: "releasesMessageText"
        anchors.fill: parent
        anchors.margins: 12
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.weight: Font.Medium
        color: Theme.colors.DashboardTitle
    }
    Timer {
        id: hide

        interval: 4000
        onTriggered: bar.visible = false
    }
}

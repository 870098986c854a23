pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The title row of the Tempo pages: an optional back arrow, the title (with the
// home sheet's badge when tapping it opens the sheet) and the page's actions.
Item {
    id: bar

    required property string title
    property bool backArrow: false
    property bool opensHomeSheet: false
    property bool centred: false
    default property alias actions: actionRow.data

    signal back()
    signal titleTapped()

    implicitHeight: 56
    width: parent ? parent.width : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.Background
    }
    ToolButton {
        id: backButton

        objectName: "tempoBack"
        visible: bar.backArrow
        anchors.verticalCenter: parent.verticalCenter
        x: 4
        contentItem: GlyphIcon { name: "back"; color: Theme.colors.GrayText }
        onClicked: bar.back()
    }
    MouseArea {
        readonly property real start: bar.backArrow ? backButton.width + 8 : 16
        readonly property real room: bar.centred ? bar.width - 2 * (actionRow.width + 8) : bar.width - start - actionRow.width - 8

        objectName: "tempoTitleTap"
        width: Math.max(0, Math.min(titleLine.implicitWidth, room))
        x: bar.centred ? (bar.width - width) / 2 : start
        height: parent.height
        enabled: bar.opensHomeSheet
        onClicked: bar.titleTapped()
        Row {
            id: titleLine

            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Label {
                objectName: "tempoTitle"
                textFormat: Text.PlainText
                text: bar.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.GrayText
            }
            GlyphIcon {
                visible: bar.opensHomeSheet
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: "chevronDown"
                color: Theme.colors.GrayText
            }
        }
    }
    Row {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }
}

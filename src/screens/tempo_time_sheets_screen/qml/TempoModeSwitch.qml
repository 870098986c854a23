import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The two halves of the timesheets' mode switch: list and board. The shown mode's
// half is filled and does nothing.
Rectangle {
    id: root

    required property bool boardShown

    signal listChosen()
    signal boardChosen()

    implicitWidth: 72
    implicitHeight: 32
    radius: 6
    color: "transparent"
    border.width: 1
    border.color: Theme.colors.AccentColor

    Row {
        anchors.fill: parent
        anchors.margins: 1
        Rectangle {
            objectName: "tempoListMode"
            width: parent.width / 2
            height: parent.height
            radius: 5
            color: root.boardShown ? Theme.colors.ShimmerBg : Theme.colors.AccentColor
            GlyphIcon {
                anchors.centerIn: parent
                width: 18
                height: 18
                name: "menu"
                color: root.boardShown ? Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.ShimmerBg) : Theme.legibleOn("white", Theme.colors.AccentColor)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.boardShown) root.listChosen()
            }
        }
        Rectangle {
            objectName: "tempoBoardMode"
            width: parent.width / 2
            height: parent.height
            radius: 5
            color: root.boardShown ? Theme.colors.AccentColor : Theme.colors.ShimmerBg
            GlyphIcon {
                anchors.centerIn: parent
                width: 18
                height: 18
                name: "appsGrid"
                color: root.boardShown ? Theme.legibleOn("white", Theme.colors.AccentColor) : Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.ShimmerBg)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (!root.boardShown) root.boardChosen()
            }
        }
    }
}

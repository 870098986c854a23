pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Navigation
import Trelliq.Theme

// A board's three-dots menu on a wide window: a small menu whose corner sits at
// the tap that opened it, moved in where it would leave the window, over a scrim. A tap
// on an entry closes it with {"result": key}; a tap beside it, or Escape, with nothing.
FocusScope {
    id: popup

    required property var actions
    /// The tap in window coordinates.
    required property real tapX
    required property real tapY
    property bool largeText: false

    readonly property real margin: 8

    objectName: "boardMenuPopup"
    focus: true
    Keys.onEscapePressed: Navigator.pop()
    Component.onCompleted: forceActiveFocus()

    // Material's scrim: the board under the menu takes no taps until it closes.
    Rectangle {
        objectName: "boardMenuOutside"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.32)

        MouseArea {
            anchors.fill: parent
            onClicked: Navigator.pop()
        }
    }

    Rectangle {
        id: panel

        objectName: "boardMenuPanel"
        width: Math.min(240, popup.width - 2 * popup.margin)
        height: column.height + 16
        // The menu opens below and to the right of the tap where it fits, else turns inward.
        x: Math.max(popup.margin, Math.min(popup.tapX, popup.width - width - popup.margin))
        y: Math.max(popup.margin, Math.min(popup.tapY, popup.height - height - popup.margin))
        radius: 10
        color: Theme.colors.TextFieldBackground
        border.color: Theme.colors.TableBorder
        border.width: 1

        // Taps on the panel's padding stay on the menu.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: column

            y: 8
            width: panel.width

            Repeater {
                model: popup.actions

                delegate: ItemDelegate {
                    id: entry

                    required property var modelData

                    objectName: "boardMenuEntry_" + modelData.result
                    width: column.width
                    height: 48
                    leftPadding: 12
                    rightPadding: 12
                    background: Rectangle {
                        color: entry.down ? Theme.colors.TableBorder : "transparent"
                    }
                    contentItem: Row {
                        spacing: 10
                        opacity: entry.modelData.dimmed ? 0.5 : 1
                        Label {
                            textFormat: Text.PlainText
                            width: 30
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: entry.modelData.icon
                            font.pixelSize: 18
                            // Every board menu entry names its tint.
                            color: Theme.colors[entry.modelData.iconColor]
                        }
                        Label {
                            objectName: "boardMenuTitle"
                            textFormat: Text.PlainText
                            width: entry.availableWidth - 40
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.title
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: popup.largeText ? 16 : 14
                            color: Theme.colors.GrayText
                        }
                    }
                    onClicked: Navigator.pop({result: entry.modelData.result})
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// A view sheet's panel: on a tablet 300 wide at the trailing edge with its title and close
// button, on a phone the whole width with the close button alone; its content scrolls as one
// column. A tap outside closes it.
Popup {
    id: panel

    property string title
    readonly property bool tablet: Math.min(parent.width, parent.height) > 600
    default property alias content: column.data

    parent: Overlay.overlay
    modal: true
    padding: 16
    height: Math.min(parent.height, column.implicitHeight + topPadding + bottomPadding)
    width: tablet ? 300 : parent.width
    // The trailing edge: the left one when the app runs right to left.
    x: tablet && !mirrored ? parent.width - width : 0
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 300
        }
    }
    background: Rectangle {
        color: Theme.colors.Background
    }

    Flickable {
        id: body

        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column

            width: body.width
            spacing: 5

            Item {
                Layout.preferredHeight: 44
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "jpdSheetTitle"
                    visible: panel.tablet
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: panel.title
                    font.bold: true
                    font.pixelSize: 20
                    color: Theme.colors.PrimaryText
                }
                ToolButton {
                    objectName: "jpdSheetClose"
                    Layout.alignment: panel.tablet ? Qt.AlignRight : Qt.AlignLeft
                    contentItem: GlyphIcon {
                        name: "close"
                        color: Theme.colors.PrimaryText
                    }
                    onClicked: panel.close()
                }
            }
        }
    }
}

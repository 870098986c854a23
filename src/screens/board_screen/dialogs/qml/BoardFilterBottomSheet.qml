pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.BoardScreen

// The quick filters of the board (or of the backlog) as check boxes; a toggle
// chooses or drops one, and the row follows the component's next state.
Item {
    id: root

    property bool isBacklog: false

    objectName: "boardFilterSheet"
    implicitWidth: 400
    implicitHeight: 400

    BoardFilterSheetAdapter {
        id: sheet

        isBacklog: root.isBacklog
    }

    ListView {
        objectName: "boardFilterRows"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.rows
        delegate: CheckDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "boardFilter_" + row.modelData.name
            width: ListView.view.width
            text: row.modelData.name
            checked: row.modelData.selected
            // The component's state decides the mark, not the tap.
            checkable: false
            onClicked: sheet.toggle(row.index)
            contentItem: Label {
                textFormat: Text.PlainText
                text: row.text
                elide: Text.ElideRight
                color: root.isBacklog ? Theme.colors.LightGrayText : Theme.colors.GrayText
                verticalAlignment: Text.AlignVCenter
                rightPadding: row.indicator.width + row.spacing
                readonly property bool mayElide: true
            }
            indicator: Rectangle {
                x: row.width - width - row.rightPadding
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                radius: 3
                color: row.checked ? Theme.colors.AccentColor : "transparent"
                border.width: 1.5
                border.color: Theme.colors.AccentColor

                GlyphTick {
                    visible: row.checked
                    anchors.centerIn: parent
                }
            }
        }
    }

    component GlyphTick: Label {
        textFormat: Text.PlainText
        text: "\u2713"
        color: "white"
        font.pixelSize: 14
    }
}

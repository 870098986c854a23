pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The single-select picker's view: a header with the back arrow, the search
// field and the spinner or clear control, then the list in its sections.
// Usable with the keyboard alone: the field has the focus, arrows move in the
// list, Enter picks, Escape closes.
Rectangle {
    id: root

    required property BaseSearchBottomSheet sheet

    implicitWidth: 375
    implicitHeight: 480
    color: Theme.colors.TextFieldBackground
    radius: 20

    Keys.onEscapePressed: root.sheet.close()

    Row {
        id: header
        x: 16
        y: 8
        width: parent.width - 32
        height: 44
        spacing: 8

        ToolButton {
            text: "\u2190"
            palette.buttonText: Theme.colors.LightGrayText
            onClicked: root.sheet.close()
        }
        TextField {
            id: field
            width: header.width - 100
            focus: true
            placeholderText: root.sheet.hintText
            text: root.sheet.text
            background: null
            onTextEdited: root.sheet.onTextChanged(text)
            Keys.onDownPressed: list.forceActiveFocus()
            Keys.onEscapePressed: root.sheet.close()
            Component.onCompleted: forceActiveFocus()
        }
        BusyIndicator {
            width: 24
            height: 24
            visible: root.sheet.loading
            running: visible
        }
        ToolButton {
            visible: !root.sheet.loading && field.text !== ""
            text: "\u2715"
            onClicked: root.sheet.onTextChanged("")
        }
    }

    Rectangle {
        id: divider
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: Theme.colors.LightGrayText
        opacity: 0.3
    }

    ListView {
        id: list
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 32
        clip: true
        keyNavigationEnabled: true
        model: root.sheet.sections
        delegate: Column {
            id: block
            required property var modelData
            required property int index
            width: ListView.view.width
            Text {
                visible: block.modelData.title !== ""
                text: block.modelData.title
                font.bold: true
                font.pixelSize: 15
                color: Theme.colors.PrimaryColor
                bottomPadding: 10
            }
            Repeater {
                model: block.modelData.rows
                ItemDelegate {
                    id: row
                    required property var modelData
                    required property int index
                    width: block.width
                    text: row.modelData.name
                    onClicked: root.sheet.pick(block.index, row.index)
                    Keys.onReturnPressed: root.sheet.pick(block.index, row.index)
                }
            }
        }
    }
}

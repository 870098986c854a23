pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The submit form's required reviewer field: the picked name, else the hint; a tap
// lists the reviewers (when there are any) in a sheet, and its clear mark forgets the choice.
Column {
    id: field

    required property string label
    property string hint
    required property var names
    required property string picked

    signal pick(int index)
    signal cleared()

    spacing: 6

    Row {
        spacing: 2
        Label {
            textFormat: Text.PlainText
            text: field.label
            color: Theme.colors.GrayText
            font.pixelSize: 14
        }
        Label {
            textFormat: Text.PlainText
            text: "*"
            color: Theme.colors.RedColor
            font.pixelSize: 14
        }
    }
    Rectangle {
        objectName: "reviewerPickerField"
        width: field.width
        height: 44
        radius: 6
        color: Theme.colors.TextFieldBackground
        Label {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: field.picked !== "" ? field.picked : field.hint
            color: field.picked !== "" ? Theme.colors.GrayText : Theme.colors.LightGrayText
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (field.names.length > 0) sheet.open()
        }
        ToolButton {
            objectName: "reviewerPickerClear"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: field.picked !== ""
            contentItem: GlyphIcon { name: "close"; color: Theme.colors.GrayText; width: 18; height: 18 }
            onClicked: field.cleared()
        }
    }

    Popup {
        id: sheet

        parent: Overlay.overlay
        modal: true
        width: parent ? parent.width : 0
        height: parent ? parent.height * 0.6 : 0
        y: parent ? parent.height - height : 0
        background: Rectangle { radius: 12; color: Theme.colors.TextFieldBackground }
        ListView {
            anchors.fill: parent
            clip: true
            model: field.names
            delegate: ItemDelegate {
                id: entry

                required property string modelData
                required property int index

                objectName: "reviewerPickerRow_" + index
                width: ListView.view.width
                background: Item {}
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: entry.modelData
                    color: Theme.colors.GrayText
                }
                onClicked: {
                    sheet.close();
                    field.pick(entry.index);
                }
            }
        }
    }
}

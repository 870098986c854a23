pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.AssetManagement

// The values an attribute takes, ticked where its filter applies them, with a search; Done
// applies the ticked ones.
Item {
    id: sheet

    required property string attributeId
    required property string objectTypeId
    required property string workspaceId
    required property var choices
    required property var applied

    implicitWidth: 360
    implicitHeight: 420

    ObjectValueSheetController {
        id: values

        attributeId: sheet.attributeId
        objectTypeId: sheet.objectTypeId
        workspaceId: sheet.workspaceId
        choices: sheet.choices
        applied: sheet.applied
        Component.onCompleted: start()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.TextFieldBackground
    }

    Row {
        id: head

        width: parent.width
        height: 48
        ToolButton {
            objectName: "valuesBack"
            anchors.verticalCenter: parent.verticalCenter
            contentItem: GlyphIcon {
                name: "back"
                color: Theme.colors.GrayText
            }
            onClicked: values.back()
        }
        TextField {
            id: search

            objectName: "valuesSearch"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 100
            focus: true
            placeholderText: Texts.text("startTypingHere", "Start typing here")
            placeholderTextColor: Theme.legibleOn(Theme.colors.Hint, Theme.colors.TextFieldBackground)
            color: Theme.colors.GrayText
            onTextEdited: values.setText(text)
        }
        BusyIndicator {
            objectName: "valuesSearching"
            anchors.verticalCenter: parent.verticalCenter
            visible: values.searching
            running: visible
            width: 28
            height: 28
        }
        ToolButton {
            objectName: "valuesClear"
            anchors.verticalCenter: parent.verticalCenter
            visible: !values.searching
            contentItem: GlyphIcon {
                name: "close"
                color: Theme.colors.GrayText
            }
            onClicked: {
                search.text = "";
                values.setText("");
            }
        }
    }

    ListView {
        id: rows

        objectName: "valuesList"
        anchors.top: head.bottom
        anchors.bottom: foot.top
        width: parent.width
        clip: true
        model: values.rows
        delegate: CheckDelegate {
            required property var modelData
            required property int index

            objectName: "valueRow_" + index
            width: rows.width
            checked: modelData.checked
            text: modelData.title
            onToggled: values.tick(index, checked)
        }
    }

    Row {
        id: foot

        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: 10
        height: 48
        Button {
            objectName: "valuesDone"
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: Texts.text("done", "Done")
            palette.buttonText: Theme.colors.AccentColor
            onClicked: values.done()
        }
    }
}

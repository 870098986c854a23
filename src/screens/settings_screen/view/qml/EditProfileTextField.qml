pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// A labelled input of the profile pages: an info mark with its tip or a red
// star for a required one, and an eye that shows or hides a hidden text.
ColumnLayout {
    id: field

    required property string label
    property string tooltip: ""
    property bool hiddenInput: false
    property bool isRequired: false
    property bool multiLine: false
    // What the field starts with.
    property string initialText: ""
    readonly property string text: field.multiLine ? area.text : line.text
    property bool hidden: field.hiddenInput

    spacing: 10

    RowLayout {
        Layout.topMargin: 20
        spacing: 4

        Label {
            textFormat: Text.PlainText
            text: field.label
            font.pixelSize: 15
            color: Theme.colors.LightGrayText
        }
        GlyphIcon {
            objectName: field.objectName + "Info"
            visible: field.tooltip !== ""
            name: "info"
            width: 16
            height: 16
            color: Theme.colors.LightGrayText
            ToolTip.visible: infoTap.pressed
            ToolTip.text: field.tooltip
            TapHandler {
                id: infoTap
            }
        }
        Label {
            visible: field.tooltip === "" && field.isRequired
            textFormat: Text.PlainText
            text: "*"
            font.pixelSize: 14
            color: Theme.colors.RedColor
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Math.max(area.visible ? area.implicitHeight : line.implicitHeight, 44)
        color: Theme.colors.TextFieldBackground
        radius: 4

        TextArea {
            id: area

            objectName: field.objectName + (field.multiLine ? "Input" : "Area")
            visible: field.multiLine
            anchors.fill: parent
            text: field.initialText
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font.pixelSize: 15
            color: Theme.colors.GrayText
            leftPadding: 10
            topPadding: 14
            bottomPadding: 14
            background: null
        }
        TextField {
            id: line

            objectName: field.objectName + (field.multiLine ? "Line" : "Input")
            visible: !field.multiLine
            anchors.left: parent.left
            anchors.right: eye.left
            anchors.verticalCenter: parent.verticalCenter
            text: field.initialText
            echoMode: field.hidden ? TextInput.Password : TextInput.Normal
            font.pixelSize: 15
            color: Theme.colors.GrayText
            leftPadding: 10
            background: null
        }
        ToolButton {
            id: eye

            objectName: field.objectName + "Eye"
            visible: field.hiddenInput
            width: visible ? implicitWidth : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.NoFocus
            contentItem: GlyphIcon {
                name: field.hidden ? "eyeOff" : "eye"
                color: Theme.colors.LightGrayText
            }
            onClicked: field.hidden = !field.hidden
        }
        // The underline turns to the primary colour while the field has the focus.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: area.activeFocus || line.activeFocus ? 2 : 1
            color: area.activeFocus || line.activeFocus ? Theme.colors.PrimaryColor : Theme.colors.LightGrayText
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The one-line text field of the login screens and the AI chat: a rounded box with the input
// and one icon button (icons are named as in GlyphIcons). The icon runs its
// action, or with an alternate icon shows and hides the text. The hint is gone while the field has the focus.
Rectangle {
    id: root

    property alias text: input.text
    property string hintText
    property bool hiddenText: false
    property string icon
    property string alternateIcon
    property var iconAction: null
    property int inputMethodHints: Qt.ImhNone
    property bool fieldEnabled: true
    property color fieldColor: Theme.colors.TextFieldBackground

    // Whether the text is hidden now; starts as `hiddenText`, the icon flips it.
    property bool obscured: hiddenText
    property bool iconClicked: false

    signal edited(string text)
    signal editingComplete()

    implicitHeight: 52
    radius: 8
    color: root.fieldColor

    TextField {
        id: input

        objectName: root.objectName + "Input"
        anchors.left: parent.left
        anchors.right: iconButton.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 8
        enabled: root.fieldEnabled
        placeholderText: activeFocus ? "" : root.hintText
        echoMode: root.obscured ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.inputMethodHints | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        horizontalAlignment: TextInput.AlignHCenter
        color: Theme.colors.LoginScreenMain
        placeholderTextColor: Theme.legibleOn(Theme.colors.Hint, Theme.colors.Background)
        background: Rectangle { color: Theme.colors.Background; radius: 6 }
        onTextEdited: root.edited(text)
        onAccepted: root.editingComplete()
    }

    ToolButton {
        id: iconButton

        objectName: root.objectName + "Icon"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        focusPolicy: Qt.NoFocus
        contentItem: GlyphIcon {
            objectName: iconButton.objectName + "Glyph"
            name: root.iconClicked && root.alternateIcon !== "" ? root.alternateIcon : root.icon
            color: Theme.legibleOn(Theme.colors.LightGrayText, root.fieldColor)
        }
        onClicked: {
            if (typeof root.iconAction === "function")
                root.iconAction.call(root);
            if (root.alternateIcon !== "") {
                root.obscured = !root.obscured;
                root.iconClicked = !root.iconClicked;
            }
        }
    }
}

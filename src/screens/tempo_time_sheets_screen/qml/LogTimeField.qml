pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The field of the Tempo forms, in its token kind: a label (with a red star when
// required), one line of text shown as a password, and a clear button while it holds text.
Column {
    id: field

    required property string label
    property string hint
    property bool required: false
    property string value
    property bool secret: false

    signal edited(string text)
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
            objectName: "logTimeFieldRequired"
            visible: field.required
            textFormat: Text.PlainText
            text: "*"
            color: Theme.colors.RedColor
            font.pixelSize: 14
        }
    }
    Row {
        width: field.width
        spacing: 4
        TextField {
            id: input

            objectName: "logTimeFieldInput"
            width: parent.width - (clear.visible ? clear.width + parent.spacing : 0)
            text: field.value
            placeholderText: field.hint
            placeholderTextColor: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.Background)
            echoMode: field.secret ? TextInput.Password : TextInput.Normal
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            onTextEdited: field.edited(input.text)
        }
        ToolButton {
            id: clear

            objectName: "logTimeFieldClear"
            visible: input.text !== ""
            anchors.verticalCenter: input.verticalCenter
            contentItem: GlyphIcon { name: "close"; color: Theme.colors.GrayText; width: 18; height: 18 }
            onClicked: {
                input.clear();
                field.cleared();
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The field of the Tempo forms: a label (with a red star when required) over
// an input of its kind: one line of text (shown as a password when secret),
// digits only, a checkbox, or a selection box that shows the choice with a
// cross that drops it. A box with options opens its own sheet of them; one
// without asks its form to choose.
Column {
    id: field

    required property string label
    property string hint
    property bool required: false
    property string value
    property bool secret: false
    // "text", "number", "checkbox" or "select".
    property string kind: "text"
    // The checkbox shows the form's value.
    property bool checked: false
    // Names the input for the form's tests.
    property string inputName: "logTimeFieldInput"
    // The options a selection box offers in its sheet, as shown.
    property var options: []
    // Names the selection box and the sheet's rows (the name and the row's index).
    property string boxName: "logTimeFieldBox"
    property string optionName: "logTimeFieldOption_"

    signal edited(string text)
    signal cleared()
    // Editing ended: the keyboard's done key, or the focus left.
    signal finished()
    signal toggled(bool on)
    // The selection box without options was tapped: the form opens its chooser.
    signal tapped()
    // An option of the sheet was picked.
    signal chosen(int index, string option)

    // Opens the sheet over `options`, once the form has fetched them.
    function openOptions() {
        sheet.open();
    }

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
        visible: field.kind === "text" || field.kind === "number"
        TextField {
            id: input

            objectName: field.inputName
            width: parent.width - (clear.visible ? clear.width + parent.spacing : 0)
            text: field.value
            placeholderText: field.hint
            placeholderTextColor: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.Background)
            echoMode: field.secret ? TextInput.Password : TextInput.Normal
            inputMethodHints: field.kind === "number" ? Qt.ImhDigitsOnly
                                                      : Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            validator: field.kind === "number" ? digits : null
            onTextEdited: field.edited(input.text)
            onEditingFinished: field.finished()

            RegularExpressionValidator {
                id: digits

                regularExpression: /[0-9]*/
            }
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
    CheckBox {
        objectName: "logTimeFieldCheck"
        visible: field.kind === "checkbox"
        checked: field.checked
        onToggled: field.toggled(checked)
    }
    Rectangle {
        objectName: field.boxName
        visible: field.kind === "select"
        width: field.width
        height: 48
        radius: 4
        color: Theme.colors.TextFieldBackground
        TapHandler { onTapped: field.options.length > 0 ? sheet.open() : field.tapped() }
        Label {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: boxClear.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: field.value !== "" ? field.value : field.hint
            color: field.value !== "" ? Theme.colors.GrayText
                                      : Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.TextFieldBackground)
            font.pixelSize: 14
        }
        ToolButton {
            id: boxClear

            objectName: "logTimeFieldBoxClear"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            enabled: field.value !== ""
            contentItem: GlyphIcon {
                name: field.value !== "" ? "close" : "chevronDown"
                color: Theme.colors.GrayText
                width: 18
                height: 18
            }
            onClicked: field.cleared()
        }
    }

    Popup {
        id: sheet

        objectName: field.optionName + "sheet"
        parent: Overlay.overlay
        modal: true
        width: parent ? parent.width : 0
        height: parent ? Math.min(parent.height * 0.6, rows.contentHeight + 40) : 0
        y: parent ? parent.height - height : 0
        background: Rectangle { radius: 16; color: Theme.colors.TextFieldBackground }
        ListView {
            id: rows

            anchors.fill: parent
            clip: true
            model: field.options
            delegate: ItemDelegate {
                id: option

                required property string modelData
                required property int index

                objectName: field.optionName + option.index
                width: ListView.view.width
                background: Item {}
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: option.modelData
                    color: Theme.colors.GrayText
                }
                onClicked: {
                    sheet.close();
                    field.chosen(option.index, option.modelData);
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets

// A text, number or search field: the input, the clear cross while it holds
// text, the calendar of a search date field, the location buttons, and the
// first of the model's error texts under the card.
BaseCreateWidget {
    id: root

    required property TextInputRow input

    row: input
    card: Rectangle {
        objectName: "textFieldCard"
        width: root.width
        implicitHeight: Math.max(48, box.implicitHeight)
        radius: 7
        color: Theme.colors.TextFieldBackground

        TapHandler {
            onTapped: {
                root.input.tap();
                if (root.input.isSearchDate)
                    root.input.openDateOptions();
            }
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            CreateTextInput {
                id: box
                objectName: "textFieldInput"
                Layout.fillWidth: true
                text: root.input.text
                hintText: root.input.hint
                maxLines: root.input.maxLines
                inputKind: root.input.inputKind
                disableTextField: root.input.disabled
                readOnly: root.input.isSearchDate
                horizontalAlignment: root.input.rightToLeft ? TextEdit.AlignRight : TextEdit.AlignLeft
                onChangedText: function(text) { root.input.edit(text); }
                onEmptied: root.input.edit("")
            }
            ClearWidget {
                objectName: "textFieldClear"
                visible: root.input.clearShown
                Layout.leftMargin: trailingPart.kind === "" ? 20 : 0
                Layout.rightMargin: trailingPart.kind === "" ? 20 : 0
                onClicked: root.input.clear()
            }
            ToolButton {
                objectName: "textFieldCalendar"
                visible: root.input.isSearchDate
                onClicked: root.input.openDateOptions()
                contentItem: CalendarGlyph {}
            }
            ToolButton {
                objectName: "textFieldMyLocation"
                visible: root.input.hasLocationButtons
                text: root.input.myLocationLabel
                onClicked: root.input.useMyLocation()
            }
            ToolButton {
                objectName: "textFieldMap"
                visible: root.input.hasLocationButtons
                text: root.input.mapLabel
                onClicked: root.input.openMap()
            }
            RowPartView {
                id: trailingPart
                part: root.input.trailing
                Layout.rightMargin: kind === "" ? 0 : 8
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        objectName: "textFieldError"
        visible: root.input.errorShown
        width: root.width - 16
        x: root.input.rightToLeft ? 0 : 8
        topPadding: 2
        bottomPadding: 16
        horizontalAlignment: root.input.rightToLeft ? Text.AlignRight : Text.AlignLeft
        text: root.input.errorText
        font.pixelSize: 12
        color: Theme.colors.RedColor
    }

    SearchDateSheet {
        input: root.input
    }
}

// Not bound: the parts made only when needed reach the view by id, unbound, since Qt 6.4
// cannot build a bound file's inline components where this view is made (inside a Loader,
// or as the base of another view); qmllint reads that as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets

// A text, number or search field: the input, the clear cross while it holds
// text, the calendar of a search date field, the location buttons, and the
// first of the model's error texts under the card. An epic colour field shows
// Jira's epic colours in place of the input, its own ringed.
BaseCreateWidget {
    id: root

    required property TextInputRow input

    row: input
    card: Rectangle {
        objectName: "textFieldCard"
        width: root.width
        implicitHeight: Math.max(48, root.input.isEpicColor ? swatches.implicitHeight : box.implicitHeight)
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
                visible: !root.input.isEpicColor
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
            Loader {
                id: swatches
                active: root.input.isEpicColor
                visible: active
                Layout.fillWidth: true
                sourceComponent: Flow {
                    objectName: "epicColorSwatches"
                    padding: 10
                    spacing: 8

                    Repeater {
                        model: root.input.epicColors
                        delegate: Rectangle {
                            required property int index
                            required property color modelData
                            readonly property bool chosen: root.input.epicColorNumber === index + 1

                            objectName: "epicColorSwatch" + (index + 1)
                            implicitWidth: 28
                            implicitHeight: 28
                            radius: 14
                            color: modelData
                            border.width: chosen ? 3 : 0
                            border.color: Theme.colors.PrimaryText

                            TapHandler {
                                onTapped: root.input.pickEpicColor(index + 1)
                            }
                        }
                    }
                }
            }
            Loader {
                active: root.input.clearShown
                visible: active
                Layout.leftMargin: trailingPart.kind === "" ? 20 : 0
                Layout.rightMargin: trailingPart.kind === "" ? 20 : 0
                sourceComponent: ClearWidget {
                    objectName: "textFieldClear"
                    onClicked: root.input.clear()
                }
            }
            // Made only for the fields that have them.
            Loader {
                active: root.input.isSearchDate
                visible: active
                sourceComponent: ToolButton {
                    objectName: "textFieldCalendar"
                    onClicked: root.input.openDateOptions()
                    contentItem: CalendarGlyph {}
                }
            }
            Loader {
                active: root.input.hasLocationButtons
                visible: active
                sourceComponent: Row {
                    ToolButton {
                        objectName: "textFieldMyLocation"
                        text: root.input.myLocationLabel
                        onClicked: root.input.useMyLocation()
                    }
                    ToolButton {
                        objectName: "textFieldMap"
                        text: root.input.mapLabel
                        onClicked: root.input.openMap()
                    }
                }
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

    Loader {
        active: root.input.isSearchDate
        sourceComponent: SearchDateSheet {
            input: root.input
        }
    }
}

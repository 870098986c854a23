import QtQuick
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets

// A multiple choice: the chosen items as chips that wrap over lines, or the
// model's own value text while none is chosen; a tap opens the sheet.
BaseCreateWidget {
    id: root

    required property MultiSelectRow multi

    row: multi
    onTapped: root.multi.tap()
    card: Rectangle {
        objectName: "multiFieldCard"
        width: root.width
        implicitHeight: Math.max(48, chips.implicitHeight + 16)
        radius: 7
        color: Theme.colors.TextFieldBackground

        TapHandler {
            onTapped: root.multi.tap()
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8

            RowPartView {
                visible: root.multi.chips.length === 0 && kind !== ""
                part: root.multi.leading
            }
            Flow {
                id: chips
                Layout.fillWidth: true
                visible: root.multi.chips.length > 0
                spacing: 8
                Repeater {
                    model: root.multi.chips
                    MultiBoxChipsBody {
                        required property var modelData
                        required property int index
                        objectName: "chip" + index
                        text: modelData.text
                        iconUrl: modelData.iconUrl
                    }
                    // The chips are made again whenever the choice changes, so
                    // each keeps the index it was made with.
                    onItemAdded: function(index, item) {
                        const chip = item as MultiBoxChipsBody;
                        chip.maxTextWidth = Qt.binding(() => root.width * 0.4);
                        chip.removed.connect(() => root.multi.removeChip(index));
                    }
                }
            }
            RowPartView {
                visible: root.multi.chips.length === 0
                Layout.fillWidth: true
                part: root.multi.middle
            }
            RowPartView {
                visible: root.multi.trailingShown && kind !== ""
                part: root.multi.trailing
            }
        }
    }
}

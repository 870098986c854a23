import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// A month of days to pick one from, between `from` and `to`, opening on the
// month of `initial`; the arrows step through the months.
ColumnLayout {
    id: root

    required property date initial
    required property date from
    required property date to
    property int year: root.initial.getFullYear()
    property int month: root.initial.getMonth()

    property string cancelText: "Cancel"

    signal picked(date day)
    signal cancelled()

    function step(by: int) {
        const next = new Date(root.year, root.month + by, 1);
        if (next < new Date(root.from.getFullYear(), root.from.getMonth(), 1) || next > root.to)
            return;
        root.year = next.getFullYear();
        root.month = next.getMonth();
    }

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        ToolButton {
            objectName: "dayPickerPrevious"
            text: "<"
            onClicked: root.step(-1)
        }
        Text {
            textFormat: Text.PlainText
            objectName: "dayPickerMonth"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Qt.locale().standaloneMonthName(root.month) + " " + root.year
            color: Theme.colors.PrimaryText
            font.pixelSize: 15
        }
        ToolButton {
            objectName: "dayPickerNext"
            text: ">"
            onClicked: root.step(1)
        }
    }
    DayOfWeekRow {
        Layout.fillWidth: true
        delegate: Text {
            required property string shortName
            text: shortName
            horizontalAlignment: Text.AlignHCenter
            color: Theme.colors.GrayText
            font.pixelSize: 12
        }
    }
    MonthGrid {
        id: grid
        objectName: "dayPickerGrid"
        Layout.fillWidth: true
        year: root.year
        month: root.month
        delegate: Text {
            required property var model
            readonly property bool inRange: model.date >= root.from && model.date <= root.to
            text: model.day
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A day out of range cannot be picked and is faded as inactive; a
            // day of the months around can, so it stays legible in the hint colour.
            enabled: inRange
            opacity: inRange ? 1 : 0.3
            color: model.month === grid.month ? Theme.colors.PrimaryText : Theme.colors.Hint
            font.pixelSize: 14
        }
        onClicked: function(day) {
            if (day >= root.from && day <= root.to)
                root.picked(day);
        }
    }
    Button {
        objectName: "dayPickerCancel"
        Layout.alignment: Qt.AlignRight
        flat: true
        text: root.cancelText
        onClicked: root.cancelled()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Localization

// A required day of the Tempo forms, reported as "yyyy-MM-dd" (an empty text once cleared).
Column {
    id: field

    required property string label
    property string day
    // The day the picker starts on while none is chosen.
    property string fallback

    signal picked(string day)

    spacing: 6

    Label {
        textFormat: Text.PlainText
        text: field.label + " *"
        color: Theme.colors.GrayText
        font.pixelSize: 14
    }
    SimpleDateTimePicker {
        width: field.width
        initialDate: Date.fromLocaleString(Qt.locale("en_US"), field.day !== "" ? field.day : field.fallback, "yyyy-MM-dd")
        dateFormat: "yyyy-MM-dd"
        translate: (key, fallback) => Texts.text(key, fallback)
        onDatePicked: day => field.picked(Qt.formatDate(day, "yyyy-MM-dd"))

        // A chosen day can be taken away again: the field then holds none.
        ToolButton {
            objectName: field.objectName + "Clear"
            visible: field.day !== ""
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            contentItem: GlyphIcon { name: "close"; color: Theme.colors.GrayText }
            onClicked: field.picked("")
        }
    }
}

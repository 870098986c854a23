import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization

// A date of a version sheet: its day as "yyyy-MM-dd", or "Select date"; a tap opens the picker.
Button {
    id: field

    property string day

    flat: true
    horizontalPadding: 12
    text: field.day !== "" ? field.day : Texts.text("select_date", "Select date")
    palette.buttonText: field.day !== "" ? Theme.colors.PrimaryText : Theme.colors.LightGrayText
    contentItem: Text {
        textFormat: Text.PlainText
        text: field.text + "  \u25BE"
        color: field.palette.buttonText
        verticalAlignment: Text.AlignVCenter
    }
    background: ReleasesFieldFrame {
        focused: field.activeFocus
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization

// Cancel at the left, the sheet's action in the accent colour at the right.
RowLayout {
    id: row

    required property string prefix
    required property string submitText

    signal cancelled()
    signal submitted()

    Button {
        objectName: row.prefix + "Cancel"
        flat: true
        text: Texts.text("cancel", "Cancel")
        palette.buttonText: Theme.colors.GrayText
        onClicked: row.cancelled()
    }
    Item {
        Layout.fillWidth: true
    }
    Button {
        objectName: row.prefix + "Submit"
        flat: true
        text: row.submitText
        font.weight: Font.DemiBold
        palette.buttonText: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.BottomSheetBackground)
        onClicked: row.submitted()
    }
}

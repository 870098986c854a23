pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.Releases

// The status filter: a tap on a row puts its status in or takes it out and
// closes the sheet; Clear chooses none. The tab applies the answer.
Column {
    id: sheet

    required property ReleasesScreenAdapter adapter

    objectName: "releasesStatusSheet"
    width: parent ? parent.width : 320
    spacing: 4

    Text {
        textFormat: Text.PlainText
        x: 16
        text: Texts.text("filter_by_status", "Filter by status")
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.colors.DashboardTitle
    }
    Repeater {
        model: sheet.adapter.statusRows
        CheckDelegate {
            required property var modelData
            required property int index

            objectName: "releasesStatusRow_" + index
            width: sheet.width
            text: modelData.label
            checked: modelData.checked
            palette.text: Theme.colors.PrimaryText
            palette.windowText: Theme.colors.PrimaryText
            palette.highlight: Theme.colors.AccentColor
            // The tab's answer sets the check; the box only shows it.
            checkable: false
            onClicked: Nav.Navigator.pop(index)
        }
    }
    Button {
        objectName: "releasesStatusClear"
        anchors.right: parent.right
        anchors.rightMargin: 16
        flat: true
        text: Texts.text("clear", "Clear")
        palette.buttonText: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.BottomSheetBackground)
        onClicked: Nav.Navigator.pop("clear")
    }
}

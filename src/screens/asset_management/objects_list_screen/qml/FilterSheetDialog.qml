pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.AssetManagement

// The advanced AQL sheet: the query field, Cancel and Search (off while the field is blank).
Item {
    id: sheet

    property string title
    property string text

    implicitWidth: 360
    implicitHeight: content.implicitHeight + 50

    AqlSheetController {
        id: controller
    }

    Column {
        id: content

        x: 10
        y: 30
        width: parent.width - 20
        spacing: 12
        TextField {
            id: query

            objectName: "aqlField"
            width: parent.width
            placeholderText: sheet.title
            placeholderTextColor: Theme.legibleOn(Theme.colors.Hint, Theme.themeData.scaffoldBackground)
            text: sheet.text
            color: Theme.colors.GrayText
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            spacing: 8
            Button {
                objectName: "aqlCancel"
                flat: true
                text: Texts.text("cancel", "Cancel")
                palette.buttonText: Theme.colors.AccentColor
                onClicked: controller.cancel()
            }
            Button {
                objectName: "aqlSearch"
                flat: true
                enabled: controller.canSearch(query.text)
                text: Texts.text("search", "Search")
                palette.buttonText: Theme.colors.AccentColor
                onClicked: controller.search(query.text)
            }
        }
    }
}

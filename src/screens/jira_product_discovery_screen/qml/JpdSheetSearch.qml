import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// A sheet's one-line search: each edit reports its text; the sheet's own emptying is shown
// without a report.
TextField {
    id: field

    required property JpdSheetController sheet

    Layout.fillWidth: true
    Layout.preferredHeight: 45
    placeholderText: sheet.text("searchForAField", "Search field")
    placeholderTextColor: Theme.colors.GrayText
    onTextEdited: field.sheet.search(text)

    Connections {
        target: field.sheet
        function onChanged(): void {
            if (field.text !== field.sheet.searchText)
                field.text = field.sheet.searchText;
        }
    }
}

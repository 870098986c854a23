import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.AdvanceSearchScreen

// The JQL tab: a query typed by hand, filled with the builder's JQL each
// time the tab is shown.
Item {
    id: tab

    required property AdvancedSearchScreenAdapter adapter
    property bool shown: false
    property alias jql: field.text

    objectName: "jqlTab"
    onShownChanged: if (tab.shown) field.text = tab.adapter.jqlText

    Connections {
        target: tab.adapter
        function onJqlTextChanged() { field.text = tab.adapter.jqlText }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: Texts.text("enterJQLStatement", "")
            color: Theme.colors.PrimaryText
        }
        TextArea {
            id: field

            objectName: "jqlField"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            wrapMode: TextEdit.Wrap
            color: Theme.colors.PrimaryText
            placeholderText: Texts.text("typeHere", "Type Here")
            placeholderTextColor: Theme.colors.GrayText
        }
        Item {
            Layout.fillHeight: true
        }
    }
}

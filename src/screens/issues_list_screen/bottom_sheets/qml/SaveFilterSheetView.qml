pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssuesListScreen

// Asks for the name of a new filter made from the list's query; saving
// without a name keeps the sheet open.
ListSheet {
    id: root

    required property IssueListScreenAdapter list

    objectName: "saveFilterSheet"
    snaps: [0.3, 0.4]
    dialogOnTablet: false
    onAboutToShow: name.clear()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12

        Label {
            textFormat: Text.PlainText
            text: Texts.text("filterName", "Filter Name")
            color: Theme.colors.GrayText
        }
        TextField {
            id: name

            objectName: "filterName"
            Layout.fillWidth: true
            placeholderText: Texts.text("startTypingHere", "Start typing here")
            placeholderTextColor: Theme.colors.Hint
        }
        Button {
            objectName: "saveFilter"
            Layout.alignment: Qt.AlignRight
            flat: true
            text: Texts.text("saveFilter", "Save Filter")
            palette.buttonText: Theme.colors.AccentColor
            onClicked: if (root.list.saveFilter(name.text)) root.close()
        }
        Item {
            Layout.fillHeight: true
        }
    }
}

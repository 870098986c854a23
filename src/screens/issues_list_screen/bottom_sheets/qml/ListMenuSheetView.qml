pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation
import Trelliq.IssuesListScreen

// The list menu: the card layout, the shown fields, and copying, sharing or
// showing as a QR code the list's JQL. A chosen entry closes the menu.
ListSheet {
    id: root

    required property IssueListScreenAdapter list

    signal sheetChosen(string sheet)

    objectName: "listMenuSheet"
    snaps: [0.3, 0.6]
    dialogOnTablet: false

    Column {
        anchors.fill: parent
        anchors.margins: 12

        Repeater {
            model: [
                {entry: "appearance", title: "appearance", english: "Appearance", icon: "menu"},
                {entry: "fields", title: "Fields", english: "Fields", icon: "check"},
                {entry: "copyJql", title: "copyJQL", english: "Copy JQL", icon: "copy"},
                {entry: "shareJql", title: "shareJQL", english: "Share JQL", icon: "share"},
                {entry: "generateQrCode", title: "generateQrCode", english: "Generate QR code", icon: "qrCode"}
            ]
            SingleIssueAction {
                required property var modelData

                objectName: "listMenu_" + modelData.entry
                width: parent.width
                title: Texts.text(modelData.title, modelData.english)
                iconName: modelData.icon
                largeText: Navigator.isDesktopOrTablet
                onClicked: {
                    root.close();
                    const next = root.list.chooseMenuEntry(modelData.entry);
                    if (next !== "")
                        root.sheetChosen(next);
                }
            }
        }
    }
}

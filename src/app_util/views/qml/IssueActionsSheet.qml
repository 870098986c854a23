pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.AppUtil
import Trelliq.Navigation
import Trelliq.Theme

// An action menu: the search field (when searchable) above the entries; a tap
// on an entry with an action closes the menu with {"result": key}.
Item {
    id: sheet

    required property var actions
    property bool searchable: true
    property bool largeText: false
    property string searchHint: "Search"
    property string query
    readonly property int tileHeight: 40

    readonly property var shown: CommonSheets.filterActions(sheet.actions, sheet.query)

    objectName: "issueActionsSheet"
    implicitWidth: 360
    // A menu without a search (the board's and a list's three dots) takes only what its entries
    // need and a margin of 10 below them.
    implicitHeight: searchable ? Math.max(200, Math.min(search.height + column.contentHeight, (parent ? parent.height : 800) * 0.8))
                               : Math.min(column.count * sheet.tileHeight + 10, sheet.Window.height * 0.8)

    // The search field stays put above the entries, which scroll when they do not fit:
    // by finger on a phone, by the wheel or the scroll bar on a desktop.
    SearchTextField {
        id: search

        objectName: "issueActionsSearch"
        visible: sheet.searchable
        width: sheet.width - 20
        x: 10
        height: visible ? 56 : 0
        placeholderText: sheet.searchHint
        placeholderTextColor: Theme.colors.Hint
        onSearchChanged: (text) => sheet.query = text
    }

    ListView {
        id: column

        objectName: "issueActionsList"
        anchors.top: search.bottom
        anchors.bottom: parent.bottom
        width: sheet.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Every entry is made, shown or not: a menu holds a few dozen at most.
        cacheBuffer: 4000
        model: sheet.shown
        ScrollBar.vertical: ScrollBar {
            policy: column.contentHeight > column.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        delegate: ItemDelegate {
            id: tile

            required property var modelData
            required property int index

            objectName: "issueAction_" + (modelData.result !== "" ? modelData.result : "none" + index)
            width: column.width
            implicitHeight: sheet.tileHeight
            leftPadding: 20
            background: Rectangle {
                color: Theme.colors.TextFieldBackground
            }
            contentItem: Row {
                spacing: 20
                opacity: tile.modelData.dimmed ? 0.5 : 1
                Label {
                    textFormat: Text.PlainText
                    width: 30
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.modelData.icon
                    font.pixelSize: 18
                    color: tile.modelData.iconColor !== "" ? Theme.colors[tile.modelData.iconColor]
                                                           : Theme.colors.AccentColor
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "issueActionTitle"
                    text: tile.modelData.title
                    font.pixelSize: sheet.largeText ? 16 : 14
                    color: Theme.colors.LightGrayText
                }
            }
            onClicked: {
                if (tile.modelData.result !== "")
                    Navigator.pop({result: tile.modelData.result});
            }
        }
    }
}

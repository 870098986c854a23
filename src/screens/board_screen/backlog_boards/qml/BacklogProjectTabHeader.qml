pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization

// A project tab's header over the backlog: the quick-filter chips, a create-sprint chip and a
// search chip in one scrolling row, then the menu.
Item {
    id: header

    property var filters: []

    signal chipTapped(int index)
    signal createSprint()
    signal searchChanged(string text)
    /// The menu button was tapped at this window point.
    signal menu(point tap)

    objectName: "backlogProjectTabHeader"

    Flickable {
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.right: menuButton.left
        height: parent.height
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: row

            height: parent.height
            spacing: 8
            Repeater {
                model: header.filters
                delegate: Rectangle {
                    id: chip

                    required property var modelData
                    required property int index

                    anchors.verticalCenter: parent.verticalCenter
                    height: 36
                    width: chipText.implicitWidth + 28
                    radius: 18
                    color: chip.modelData.selected ? Theme.colors.SelectedChip : Theme.colors.UnselectedChip
                    Text {
                        id: chipText

                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: chip.modelData.name
                        font.pixelSize: 14
                        color: Theme.legibleOn(Theme.colors.PrimaryText, chip.color)
                    }
                    TapHandler {
                        onTapped: header.chipTapped(chip.index)
                    }
                }
            }
            Rectangle {
                objectName: "backlogTabCreateSprint"
                anchors.verticalCenter: parent.verticalCenter
                height: 36
                width: createText.implicitWidth + 28
                radius: 18
                color: Theme.colors.AccentColor
                Text {
                    id: createText

                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: Texts.text("createSprint", "Create sprint")
                    font.pixelSize: 14
                    color: Theme.legibleOn(Theme.colors.Background, Theme.colors.AccentColor)
                }
                TapHandler {
                    onTapped: header.createSprint()
                }
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 37
                radius: 18
                color: Theme.colors.TextFieldBackground
                TextField {
                    objectName: "backlogTabSearch"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    placeholderText: Texts.text("search", "Search")
                    color: Theme.colors.PrimaryText
                    placeholderTextColor: Theme.colors.GrayText
                    background: null
                    onTextEdited: header.searchChanged(text)
                }
            }
        }
    }
    ToolButton {
        id: menuButton

        objectName: "backlogTabMenu"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        contentItem: GlyphIcon {
            name: "more"
            color: Theme.colors.PrimaryText
        }
        onClicked: header.menu(menuButton.mapToItem(null, menuButton.pressX, menuButton.pressY))
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The picker's sheet: the search row, the section chips and what the
// controller says to show (the search, its results, the section's issues or
// "No issues").
Column {
    id: body

    required property IssuePickerController controller

    spacing: 8
    topPadding: 12

    Row {
        width: body.width
        ToolButton {
            objectName: "tempoIssuePickerBack"
            contentItem: GlyphIcon { name: "back"; color: Theme.colors.GrayText }
            onClicked: body.controller.closeSheet()
        }
        TextField {
            id: searchField

            objectName: "tempoIssuePickerSearch"
            width: body.width - 2 * 48
            text: body.controller.searchText
            placeholderText: Texts.text("startTypingHere", "Start typing here")
            placeholderTextColor: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.TextFieldBackground)
            focus: true
            onTextEdited: body.controller.search(searchField.text)
        }
        BusyIndicator {
            running: visible
            visible: body.controller.searching
            width: 32
            height: 32
        }
        ToolButton {
            objectName: "tempoIssuePickerSearchClear"
            visible: !body.controller.searching
            contentItem: GlyphIcon { name: "close"; color: Theme.colors.GrayText }
            onClicked: body.controller.search("")
        }
    }
    ListView {
        objectName: "tempoIssuePickerChips"
        width: body.width
        height: 40
        orientation: ListView.Horizontal
        clip: true
        model: body.controller.sections
        delegate: ItemDelegate {
            id: chip

            required property var modelData
            required property int index

            objectName: "tempoSection" + chip.index
            width: body.controller.sections.length >= 4 ? body.width / 4 : body.width / body.controller.sections.length
            height: 40
            leftPadding: 2
            rightPadding: 2
            onClicked: body.controller.selectSection(chip.index)
            background: Rectangle {
                color: chip.index === body.controller.selectedSection ? Theme.colors.AccentColor
                                                                      : Theme.colors.TextFieldBackground
                border.color: Theme.colors.LightGrayText
                border.width: 1
            }
            contentItem: Label {
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.pixelSize: 13
                text: chip.modelData.name
                color: chip.index === body.controller.selectedSection ? Theme.colors.TextFieldBackground
                                                                      : Theme.colors.AccentColor
            }
        }
    }
    BusyIndicator {
        running: visible
        visible: body.controller.content === "searching"
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Label {
        objectName: "tempoIssuePickerNoIssues"
        visible: body.controller.content === "noIssues"
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: Texts.text("noIssues", "No issues")
        color: Theme.colors.AccentColor
        font.pixelSize: 16
    }
    ListView {
        objectName: "tempoIssuePickerRows"
        visible: body.controller.content === "issues" || body.controller.content === "results"
        width: body.width
        height: body.height - y
        clip: true
        model: body.controller.content === "results" ? body.controller.results : body.controller.shownIssues
        delegate: Item {
            id: row

            required property var modelData
            readonly property bool starred: body.controller.stars && body.controller.content === "issues"

            width: ListView.view.width
            height: 45

            // The row picks; the star beside it marks a favourite.
            ItemDelegate {
                objectName: "tempoIssueRow_" + row.modelData.key
                width: row.width - (star.visible ? star.width : 0)
                height: row.height
                onClicked: body.controller.pick(row.modelData)
                background: Rectangle { color: Theme.colors.TextFieldBackground }
                contentItem: Column {
                    leftPadding: 12
                    Row {
                        spacing: 6
                        NetworkImage {
                            visible: (row.modelData.iconUrl ?? "") !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            url: row.modelData.iconUrl ?? ""
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: row.modelData.key
                            color: Theme.colors.AccentColor
                            font.pixelSize: 15
                        }
                    }
                    Label {
                        width: parent.width - 12
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: row.modelData.summary
                        color: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.TextFieldBackground)
                        font.pixelSize: 14
                    }
                }
            }
            ToolButton {
                id: star

                objectName: "tempoIssueStar_" + row.modelData.key
                visible: row.starred
                width: row.height
                height: row.height
                padding: 0
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                contentItem: GlyphIcon {
                    name: row.modelData.favorite ? "starFilled" : "star"
                    color: Theme.legibleOn("#B26A00", Theme.colors.TextFieldBackground)
                }
                onClicked: body.controller.toggleStar(row.modelData)
            }
        }
    }
}

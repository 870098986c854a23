pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// Quick create: a summary and an issue type; Create is off from a tap until
// the list has answered, and a blank summary sends nothing. The sheet stays
// open after a create, for the next one.
ListSheet {
    id: sheet

    required property CloudIssueListAdapter list

    readonly property var create: list.quickCreate
    // Both from the one map, so that they never come from two different states of it.
    readonly property var chosen: (create.types ?? [])[create.chosen ?? -1] ?? ({ name: "", icon: "" })

    objectName: "createNewIssueSheet"
    snaps: [0.4]
    dialogOnTablet: false
    onAboutToShow: list.quickCreateOpened()

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        TextField {
            id: summary

            objectName: "createSummary"
            width: parent.width
            placeholderText: "Start typing here"
            placeholderTextColor: Theme.colors.Hint
        }
        Row {
            x: parent.width - width
            spacing: 4
            JPDFilterChip {
                objectName: "createType"
                arrow: true
                label: sheet.chosen.name
                onClicked: typePicker.open()
                NetworkImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    url: sheet.chosen.icon
                    errorSvg: GlyphIcons.svg("warning", Theme.colors.GrayText)
                }
            }
            JPDFilterChip {
                objectName: "createSend"
                primary: true
                label: "Create"
                busy: !(sheet.create.canCreate ?? false)
                onClicked: if (sheet.create.canCreate) sheet.list.createIssue(summary.text)
            }
        }
    }

    CreateIssueTypeSheet {
        id: typePicker

        list: sheet.list
    }
}

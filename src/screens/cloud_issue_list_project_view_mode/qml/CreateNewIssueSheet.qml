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
    readonly property var types: create.types ?? []
    readonly property var chosen: (create.chosen ?? -1) >= 0 ? types[create.chosen] : ({ name: "", icon: "" })

    objectName: "createNewIssueSheet"
    snaps: [0.4]
    dialogOnTablet: false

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
                onClicked: typeMenu.open()
                NetworkImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    url: sheet.chosen.icon
                }
                Menu {
                    id: typeMenu

                    Repeater {
                        model: sheet.types
                        delegate: MenuItem {
                            required property var modelData
                            required property int index

                            objectName: "createTypeRow_" + index
                            text: modelData.name
                            checkable: true
                            checked: index === sheet.create.chosen
                            onTriggered: sheet.list.chooseCreateType(index)
                        }
                    }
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
}

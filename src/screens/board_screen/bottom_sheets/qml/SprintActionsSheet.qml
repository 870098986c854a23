pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.Navigation as Nav
import Trelliq.BoardScreen

// The actions of one backlog sprint, one row each.
Rectangle {
    id: sheet

    property int boardId: 0
    property string boardName: ""
    property int sprintId: 0
    property string sprintName: ""
    property string sprintGoal: ""
    property string sprintStartDate: ""
    property string sprintEndDate: ""

    readonly property var icons: ({
        "viewIssues": "table",
        "startSprint": "play",
        "editSprint": "pencil",
        "deleteSprint": "trash",
        "copyJql": "copy",
        "showQrCode": "link"
    })

    objectName: "sprintActionsSheet"
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 20
    color: Theme.colors.TextFieldBackground

    SprintActionsController {
        id: actions

        boardId: sheet.boardId
        boardName: sheet.boardName
        sprintId: sheet.sprintId
        sprintName: sheet.sprintName
        sprintGoal: sheet.sprintGoal
        sprintStartDate: sheet.sprintStartDate
        sprintEndDate: sheet.sprintEndDate
    }

    Column {
        id: column

        width: parent.width
        y: 10
        enabled: !actions.busy

        Repeater {
            model: actions.rows
            delegate: SprintOptionRow {
                required property var modelData

                objectName: "sprintAction_" + modelData.action
                width: column.width
                title: modelData.title
                icon: sheet.icons[modelData.action]
                large: Nav.Navigator.isDesktopOrTablet
                onTapped: actions.run(modelData.action)
            }
        }
    }
}

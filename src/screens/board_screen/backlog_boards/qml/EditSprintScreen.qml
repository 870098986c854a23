import QtQuick
import Trelliq.BoardScreen

// The edit form of a sprint; in start mode the first step of starting it.
SprintFormView {
    id: screen

    property string sprintId: ""
    property string sprintName: ""
    property string sprintGoal: ""
    property string sprintStartDate: ""
    property string sprintEndDate: ""
    property bool isStartSprint: false

    objectName: "editSprint"
    form: EditSprintController {
        sprintId: screen.sprintId
        sprintName: screen.sprintName
        sprintGoal: screen.sprintGoal
        sprintStartDate: screen.sprintStartDate
        sprintEndDate: screen.sprintEndDate
        isStartSprint: screen.isStartSprint
    }
}

import QtQuick
import Trelliq.BoardScreen

// The create form of a board's sprint.
SprintFormView {
    id: screen

    property string boardId: ""

    objectName: "createSprint"
    form: CreateSprintController {
        boardId: screen.boardId
    }
}

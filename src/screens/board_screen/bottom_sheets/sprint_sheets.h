#pragma once

#include "model/boards/board.h"
#include "model/boards/sprint.h"

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

class Navigator;

/// The sprint sheets on the navigator: the actions of one backlog sprint and the board's
/// sprint picker, and the two kinds of sprint form they and the backlog open.
namespace sprint_sheets {

inline const QString actionsSheet = QStringLiteral("sprintActions");
inline const QString sprintPicker = QStringLiteral("sprintsBottomSheet");
/// The create form: argument "boardId" (text).
inline const QString createSprintForm = QStringLiteral("createSprint");
/// The edit form: "sprintId", "sprintName", "sprintGoal", "sprintStartDate", "sprintEndDate",
/// "isStartSprint".
inline const QString editSprintForm = QStringLiteral("editSprint");

/// The arguments of the actions sheet for a sprint of the board.
QVariantMap actionsArguments(const model::Board &board, const model::Sprint &sprint);
/// Opens the actions sheet of a backlog sprint; completes when it closes.
QCoro::Task<> editSprint(Navigator &navigator, const model::Board &board, const model::Sprint &sprint);
/// Opens the sprint picker over the active board; completes when it closes.
QCoro::Task<> showSprintsBottomSheet(Navigator &navigator);

} // namespace sprint_sheets

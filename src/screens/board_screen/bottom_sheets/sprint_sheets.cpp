/*
 * Opens the two sprint sheets through the navigator and turns a board and a sprint into the
 * arguments of the actions sheet. Both coroutines complete when the navigator's call does.
 */
#include "screens/board_screen/bottom_sheets/sprint_sheets.h"

#include "core/navigation/navigator.h"


namespace sprint_sheets {

// The keys match the property names of SprintActionsController. An absent id becomes 0 and an
// absent text an empty string.
QVariantMap actionsArguments(const model::Board &board, const model::Sprint &sprint)
{
    return {{QStringLiteral("boardId"), board.id.value_or(0)},
            {QStringLiteral("boardName"), board.name.value_or(QString())},
            {QStringLiteral("sprintId"), sprint.id.value_or(0)},
            {QStringLiteral("sprintName"), sprint.name.value_or(QString())},
            {QStringLiteral("sprintGoal"), sprint.goal.value_or(QString())},
            {QStringLiteral("sprintStartDate"), sprint.startDate.value_or(QString())},
            {QStringLiteral("sprintEndDate"), sprint.endDate.value_or(QString())}};
}

// Opens the actions sheet, not the edit form, which is reached from one of that sheet's rows.
QCoro::Task<> editSprint(Navigator &navigator, const model::Board &board, const model::Sprint &sprint)
{
    SheetOptions options;
    options.showTitleBar = false;
    options.isScrollable = true;
    options.useSafeArea = true;
    options.padding = 0;
    co_await navigator.showDialogOrBottomSheet(actionsSheet, actionsArguments(board, sprint), options);
}

QCoro::Task<> showSprintsBottomSheet(Navigator &navigator)
{
    SheetOptions options;
    options.showTitleBar = false;
    options.padding = 0;
    options.snaps = {0.4, 1.0};
    co_await navigator.showDialogOrBottomSheet(sprintPicker, {}, options);
}

} // namespace sprint_sheets

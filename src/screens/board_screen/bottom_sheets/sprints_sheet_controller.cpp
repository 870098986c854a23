/*
 * Mirrors the active board's sprints for a QML sheet and turns one tap into a sprint change.
 * Completing the QML object leads to start, which subscribes to the board component, and follow
 * then copies the sprints out of each new state.
 */
#include "screens/board_screen/bottom_sheets/sprints_sheet_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/backlog_screen_services.h"

#include <QQmlEngine>

SprintsSheetController::SprintsSheetController(QObject *parent)
    : QObject(parent)
{
}

void SprintsSheetController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<BacklogScreenServices>());
}

void SprintsSheetController::start(BacklogScreenServices &services)
{
    m_services = &services;
    connect(&services.board, &BlocBase::stateChanged, this, &SprintsSheetController::follow);
    // The signal only tells of later changes, so the current state is read once by hand.
    follow();
}

void SprintsSheetController::follow()
{
    const auto *loaded = std::get_if<BoardScreenLoaded>(&m_services->board.state());
    m_loaded = loaded != nullptr;
    // A state other than loaded empties the list, so select then rejects any index.
    m_sprints = loaded ? loaded->sprints : QList<model::Sprint>();
    Q_EMIT changed();
}

QStringList SprintsSheetController::titles() const
{
    QStringList titles;
    for (const model::Sprint &sprint : m_sprints) {
        const QString name = sprint.name.value_or(QString());
        titles << m_services->translate(name, name);
    }
    return titles;
}

void SprintsSheetController::select(int index)
{
    if (m_closed || index < 0 || index >= m_sprints.size())
        return;
    // Set before the pop, so that a second tap neither pops another page nor selects again.
    m_closed = true;
    const model::Sprint sprint = m_sprints.at(index);
    m_services->navigator.pop();
    m_services->board.add(board::SelectSprint{sprint});
}

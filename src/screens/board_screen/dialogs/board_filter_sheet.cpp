/*
 * Shows the quick filters of the board or the backlog as rows and sends a toggle back to the bloc
 * they came from. The adapter holds no copy of the filters: rows() and toggle() both read the
 * bloc's current state through filtersOf(), so a tick moves when the bloc has a new state, not on
 * the press itself. The services must be set, by the constructor or componentComplete(), before
 * start() or toggle() runs.
 */
#include "screens/board_screen/dialogs/board_filter_sheet.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"
#include "screens/board_screen/board_screens.h"
#include "screens/board_screen/board_view_services.h"

#include <QQmlEngine>

namespace {

QList<model::BoardQuickFilter> filtersOf(const BoardViewServices &services, bool isBacklog)
{
    if (isBacklog) {
        const auto *loaded = std::get_if<BacklogBoardLoaded>(&services.backlog.state());
        return loaded ? loaded->quickFilters : QList<model::BoardQuickFilter>{};
    }
    const auto *loaded = std::get_if<BoardScreenLoaded>(&services.board.state());
    return loaded ? loaded->quickFilters : QList<model::BoardQuickFilter>{};
}

} // namespace

QCoro::Task<QVariant> showFilterDialog(Navigator &navigator, bool isBacklog)
{
    SheetOptions options;
    options.showTitleBar = false;
    options.snaps = {0.3, 0.4};
    return navigator.showDialogOrBottomSheet(board_screens::filterSheet, {{QStringLiteral("isBacklog"), isBacklog}},
                                             options);
}

BoardFilterSheetAdapter::BoardFilterSheetAdapter(QObject *parent) : BlocAdapter(parent) {}

BoardFilterSheetAdapter::BoardFilterSheetAdapter(BoardViewServices &services, QObject *parent)
    : BoardFilterSheetAdapter(parent)
{
    m_services = &services;
}

void BoardFilterSheetAdapter::componentComplete()
{
    // QML has set isBacklog by now, so start() picks the right bloc. The pointer is a plain one
    // and does not keep the services alive.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<BoardViewServices>().get();
    start();
}

void BoardFilterSheetAdapter::start()
{
    // Captured by value below, because the callbacks outlive this call.
    const auto kind = [](bool loaded) { return StateView{loaded ? QStringLiteral("Loaded") : QStringLiteral("Empty"), {}}; };
    // The bloc to follow is chosen once, here, so isBacklog has to be settled before.
    if (m_isBacklog)
        follow(m_services->backlog, [kind](const BacklogBoardState &state) {
            return kind(std::holds_alternative<BacklogBoardLoaded>(state));
        });
    else
        follow(m_services->board, [kind](const BoardScreenState &state) {
            return kind(std::holds_alternative<BoardScreenLoaded>(state));
        });
}

QVariantList BoardFilterSheetAdapter::rows() const
{
    QVariantList rows;
    // QML may read the rows before componentComplete() has found the services.
    if (!m_services)
        return rows;
    for (const model::BoardQuickFilter &filter : filtersOf(*m_services, m_isBacklog))
        rows << QVariantMap{{QStringLiteral("name"), filter.name.value_or(QString())},
                            {QStringLiteral("selected"), filter.isSelected}};
    return rows;
}

void BoardFilterSheetAdapter::toggle(int row)
{
    const QList<model::BoardQuickFilter> filters = filtersOf(*m_services, m_isBacklog);
    // The state may have changed since the row was drawn. Outside the loaded state the list is
    // empty, so no row passes.
    if (row < 0 || row >= filters.size())
        return;
    if (m_isBacklog)
        m_services->backlog.add(backlog::SelectFilter{filters[row]});
    else
        m_services->board.add(board::SelectFilter{filters[row]});
}

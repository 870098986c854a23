/*
 * Drives the timesheet frame, which shows either the list or the board as its body. start() makes
 * the bloc and follows it, the switch actions add events to it, and viewOf() turns each state it
 * is given into the name, source and properties of the body. The add sheet is kept outside the
 * bloc, as a flag with its own signal. start() must run before showListView() or showBoardView(),
 * as both use the bloc.
 */
#include "screens/tempo_time_sheets_screen/view/tempo_time_sheets_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/tempo_time_sheets_screen/bloc/tempo_timesheets_screens_bloc.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QQmlEngine>

TempoTimeSheetsAdapter::TempoTimeSheetsAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

TempoTimeSheetsAdapter::TempoTimeSheetsAdapter(TempoServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

// Defaulted here, where the bloc's full type is included; the header only declares it.
TempoTimeSheetsAdapter::~TempoTimeSheetsAdapter() = default;

void TempoTimeSheetsAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
    start();
}

void TempoTimeSheetsAdapter::start()
{
    m_bloc = makeBloc<TempoTimesheetsScreensBloc>(*m_services);
    // Followed before the first event is added, so the adapter is already listening when that
    // event brings a state.
    follow(*m_bloc, [this](const TempoTimesheetsScreensState &state) { return viewOf(state); });
    m_bloc->add(GetInitialViewScreen{});
}

StateView TempoTimeSheetsAdapter::viewOf(const TempoTimesheetsScreensState &state) const
{
    // Any state other than the board's is shown as the list.
    const bool board = std::holds_alternative<TempoTimesheetsBoardViewState>(state);
    const QString body = board ? tempo_screens::boardView : tempo_screens::listView;
    // The source and properties are looked up by screen name, so a board state gives the page
    // registered as "tempoTimesheetsBoardView".
    return {board ? QStringLiteral("TempoTimesheetsBoardViewState") : QStringLiteral("TempoTimesheetsListViewState"),
            {{QStringLiteral("bodyName"), body},
             {QStringLiteral("body"), m_services->navigator.screenSource(body)},
             {QStringLiteral("bodyProperties"), m_services->navigator.screenProperties(body, {})}}};
}

void TempoTimeSheetsAdapter::openHomeSheet()
{
    m_services->showHomeBottomSheet();
}

void TempoTimeSheetsAdapter::openAddSheet()
{
    m_addSheetOpen = true;
    Q_EMIT addSheetChanged();
}

void TempoTimeSheetsAdapter::closeAddSheet()
{
    m_addSheetOpen = false;
    Q_EMIT addSheetChanged();
}

void TempoTimeSheetsAdapter::openForm(const QString &name)
{
    // Closed before the push, so the sheet is not still open when the user comes back from the
    // form.
    closeAddSheet();
    m_services->navigator.push(name);
}

void TempoTimeSheetsAdapter::chooseLogTime()
{
    openForm(tempo_screens::logTime);
}

void TempoTimeSheetsAdapter::choosePlanTime()
{
    openForm(tempo_screens::planTime);
}

void TempoTimeSheetsAdapter::openSubmit()
{
    // Pushed on top of the frame, so going back returns here, unlike the menu's entry, which
    // replaces the home page.
    m_services->navigator.push(tempo_screens::submitTimesheets);
}

void TempoTimeSheetsAdapter::showListView()
{
    m_bloc->add(ShowTimesheetsListViewScreen{});
}

void TempoTimeSheetsAdapter::showBoardView()
{
    m_bloc->add(ShowTimesheetsBoardViewScreen{});
}

/*
 * Loads the worklog, the work attributes and the picker's sections in turn, and emits a loaded
 * state only when all three succeeded. Every request takes the next number from `m_load`. After
 * each wait the number is compared again, so a load that is no longer the newest stops before it
 * can emit over the newer one. The attributes only decide between success and error; their content
 * is not passed on.
 */
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_worklog_bloc.h"

#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/pickers/issue_picker_sections.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

TempoMoveWorklogBloc::TempoMoveWorklogBloc(TempoServices &services)
    : Bloc(TempoMoveWorklogInitial{})
    , m_services(services)
{
}

QCoro::Task<> TempoMoveWorklogBloc::onEvent(TempoMoveWorklogEvent event)
{
    const QString worklogId = std::get<RequestMoveWorkLog>(event).worklogId;
    const quint64 load = ++m_load;
    // `load` is captured by value and `m_load` is read anew through `this`, so a later request is
    // noticed at each call.
    const auto overtaken = [this, load] { return load != m_load; };
    // Emitted before the first wait, so a repeated request also takes the page back to its loading
    // state.
    emit(TempoMoveWorklogInitial{});
    const TempoAccess access{m_services.currentUser, m_services.hosts};
    const std::optional<User> user = m_services.currentUser();
    const model::TempoShape shape{user && user->isCloud, user ? user->baseUrl.value_or(QString()) : QString()};
    TempoApiCalls tempo(m_services.api, access);

    const TempoAnswer worklog = co_await tempo.getTempoLogTime(worklogId);
    if (overtaken())
        co_return;
    // A 401 too: the token prompt is the HTTP service's, the page must not spin on.
    if (!worklog || worklog->statusCode != 200 || !worklog->json || !worklog->json->is_object()) {
        emit(TempoMoveWorklogError{});
        co_return;
    }
    TempoMoveWorklogLoaded loaded;
    loaded.worklog = model::TempoWorkLog::fromJson(*worklog->json, shape);

    const TempoAnswer attributes = co_await tempo.getTempoTimeSheetsWorkAttribute();
    if (overtaken())
        co_return;
    // `list` points into `attributes`, which therefore has to stay alive until the checks below
    // are done.
    const boost::json::value *list = attributes && attributes->statusCode == 200 && attributes->json ? &*attributes->json : nullptr;
    // Cloud wraps the attributes in an object under "results", while otherwise the answer itself
    // is the array.
    if (list && shape.isCloud)
        list = list->is_object() ? list->as_object().if_contains("results") : nullptr;
    if (!list || !list->is_array()) {
        emit(TempoMoveWorklogError{});
        co_return;
    }

    IssuePickerSections builder(m_services.api, access);
    const IssuePickerSections::Sections sections = co_await builder.server();
    if (overtaken())
        co_return;
    if (sections.outcome != IssuePickerSections::Outcome::Built) {
        emit(TempoMoveWorklogError{});
        co_return;
    }
    loaded.filters = sections.filters;
    loaded.favoriteIssues = sections.favoriteIssues;
    emit(std::move(loaded));
}

/*
 * Loads what the form needs and reports it as a loading state followed by one loaded or error
 * state. The requests run one after another: configuration, issue sections, work attributes,
 * permission. A newer load raises m_load, and the older one then stops without emitting, so its
 * late answers cannot replace newer ones.
 */
#include "screens/tempo_time_sheets_screen/log_time/tempo_logtime_bloc.h"

#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/pickers/issue_picker_sections.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"


TempoLogtimeBloc::TempoLogtimeBloc(TempoServices &services)
    : Bloc(TempoLogtimeBlocLoading{})
    , m_services(services)
{
}

QCoro::Task<> TempoLogtimeBloc::onEvent(TempoLogtimeBlocEvent event)
{
    co_await load(std::get<LoadTempoLogtimeRequest>(event).issueKey);
}

QCoro::Task<> TempoLogtimeBloc::load(QString issueKey)
{
    const quint64 load = ++m_load;
    // Must be asked again after each await, since another load may have started meanwhile.
    const auto overtaken = [this, load] { return load != m_load; };
    emit(TempoLogtimeBlocLoading{});
    const TempoAccess access{m_services.currentUser, m_services.hosts};
    // Read once, so the choice between cloud and server stays the same for the whole load.
    const std::optional<User> user = m_services.currentUser();
    TempoApiCalls tempo(m_services.api, access);

    TempoLogtimeBlocLoaded loaded;
    const TempoAnswer configuration = co_await tempo.getTempoGlobalConfiguration();
    if (overtaken())
        co_return;
    // Only a missing answer or a 401 ends the load here; another failing status goes on with an
    // empty configuration.
    if (!configuration || configuration->statusCode == 401) {
        emit(TempoLogtimeBlocError{});
        co_return;
    }
    if (configuration->statusCode == 200 && configuration->json && configuration->json->is_object())
        loaded.configuration = configuration->json->as_object();

    IssuePickerSections builder(m_services.api, access);
    const IssuePickerSections::Sections sections =
        user && user->isCloud ? co_await builder.cloud() : co_await builder.server();
    if (overtaken())
        co_return;
    loaded.filters = sections.filters;
    loaded.favoriteIssues = sections.favoriteIssues;

    const TempoAnswer attributes = co_await tempo.getTempoTimeSheetsWorkAttribute();
    if (overtaken())
        co_return;
    if (!attributes || attributes->statusCode != 200 || !attributes->json) {
        emit(TempoLogtimeBlocError{});
        co_return;
    }
    bool permitted = false;
    try {
        permitted = co_await tempo.getUerPermissionToLogWorkOnOthers(issueKey);
    } catch (...) {
        // An overtaken load stays silent even when its request throws.
        if (!overtaken())
            emit(TempoLogtimeBlocError{});
        co_return;
    }
    if (overtaken())
        co_return;
    const boost::json::value *list = &*attributes->json;
    // Cloud wraps the array in "results", while the server's answer is the array itself.
    if (user && user->isCloud)
        list = list->is_object() ? list->as_object().if_contains("results") : nullptr;
    if (!list || !list->is_array()) {
        emit(TempoLogtimeBlocError{});
        co_return;
    }
    // Added after the configuration was assigned, which would otherwise overwrite it.
    loaded.configuration["userPermissionToLogWorkOnOthers"] = permitted;
    loaded.workAttributes = list->as_array();
    emit(std::move(loaded));
}

/*
 * Loads the issues that can be linked and holds the answer together with the user's picks. Typed
 * searches pass through a debouncer and come back as ordinary load events, so they share one path
 * with direct loads and retries. The stored picker is what toggles work on and what picks are
 * carried over from.
 */
#include "screens/issue_picker/issue_picker_bloc.h"

#include "screens/issue_picker/issue_picker_selection.h"

IssuePickerBloc::IssuePickerBloc(ApiService &api, Clock &clock)
    : Bloc(IssuePickerInitial{})
    , m_calls(api)
    , m_search(clock, searchPauseMs)
{
}

QCoro::Task<> IssuePickerBloc::onEvent(IssuePickerEvent event)
{
    if (auto *search = std::get_if<IssuePickerSearchChanged>(&event)) {
        m_search.run([this, load = LoadIssuePicker{search->issueKey, search->query, false}] { add(load); });
    } else if (auto *toLoad = std::get_if<LoadIssuePicker>(&event)) {
        LoadIssuePicker request = std::move(*toLoad);
        co_await load(std::move(request));
    } else if (const auto *select = std::get_if<SelectUnSelectTicket>(&event)) {
        toggle(select->ticket);
    }
}

QCoro::Task<> IssuePickerBloc::load(LoadIssuePicker event)
{
    // Numbers the load: if load 2 starts while load 1 still waits, load 1 finds the counter at 2
    // and drops its answer.
    const quint64 load = ++m_loads;
    emit(IssuePickerInitial{});
    // Stored before the request goes out, so that lastLoad describes this load even when it fails.
    m_issueKey = event.issueKey;
    m_query = event.query;
    Result<model::IssuePicker> answer = co_await m_calls.getIssuePicker(event.issueKey, event.query);
    if (load != m_loads)
        co_return;
    // The picker, with what was picked, stays for the retry.
    if (!answer.hasValue()) {
        emit(IssuePickerFailed{answer.error().message});
        co_return;
    }
    model::IssuePicker fresh = answer.value();
    // The stored picker is read only after the wait, so a ticket toggled while the request ran is
    // carried over as well.
    if (m_picker && !event.resetSelection)
        fresh = issue_picker::carrySelections(std::move(fresh), *m_picker);
    m_picker = std::move(fresh);
    emit(IssuePickerLoaded{*m_picker});
}

void IssuePickerBloc::toggle(const model::IssuePickerTicket &ticket)
{
    emit(IssuePickerInitial{});
    if (m_picker)
        m_picker = issue_picker::toggled(*m_picker, ticket);
    emit(IssuePickerLoaded{m_picker.value_or(model::IssuePicker{})});
}

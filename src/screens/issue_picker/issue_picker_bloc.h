#pragma once

#include "app_util/debouncer.h"
#include "core/bloc/bloc.h"
#include "network/extensions/search/issue_picker_api_calls.h"
#include "screens/issue_picker/issue_picker_event.h"
#include "screens/issue_picker/issue_picker_state.h"

#include <optional>

class ApiService;
class Clock;

/// The issues one link-issue screen may link, with what the user picked; a
/// new one for each opening of that screen. Loads are not cancelled, but of two
/// that overlap only the one sent last is shown, whenever the other answers.
class IssuePickerBloc : public Bloc<IssuePickerEvent, IssuePickerState>
{
public:
    static constexpr qint64 searchPauseMs = 400;

    IssuePickerBloc(ApiService &api, Clock &clock);

    /// The last answer with the user's selections; none before the first.
    const std::optional<model::IssuePicker> &picker() const { return m_picker; }
    /// The issue and the search text of the last load, which a retry sends again.
    LoadIssuePicker lastLoad() const { return {m_issueKey, m_query, false}; }

protected:
    ~IssuePickerBloc() override = default;

    QCoro::Task<> onEvent(IssuePickerEvent event) override;

private:
    QCoro::Task<> load(LoadIssuePicker event);
    void toggle(const model::IssuePickerTicket &ticket);

    IssuePickerApiCalls m_calls;
    Debouncer m_search;
    std::optional<model::IssuePicker> m_picker;
    QString m_issueKey;
    QString m_query;
    quint64 m_loads = 0;
};

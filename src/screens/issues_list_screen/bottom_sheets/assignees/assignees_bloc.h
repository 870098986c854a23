#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/issues_list_screen/bottom_sheets/assignees/assignees_event.h"
#include "screens/issues_list_screen/bottom_sheets/assignees/assignees_state.h"

#include <QHash>

class ApiService;

/// The assignable users of the issue the picker is open for; one for the
/// whole app, shared by every picker.
///
/// Requests are not cancelled: each takes a number, and only the newest
/// request's answer is shown, and only while the picker still shows its
/// issue. A failed request shows the last list that requests
/// brought, never another issue's.
class AssigneesBloc : public Bloc<AssigneesEvent, AssigneesState>
{
public:
    explicit AssigneesBloc(ApiService &api);

protected:
    ~AssigneesBloc() override = default;

    QCoro::Task<> onEvent(AssigneesEvent event) override;

private:
    QCoro::Task<> getAssignees(GetAssignees event);

    UsersApiCalls m_users;
    quint64 m_latest = 0;
    quint64 m_answers = 0;
    /// The last list a request brought, by issue key, without "Unassigned".
    QHash<QString, QList<model::JiraUser>> m_lastLists;
};

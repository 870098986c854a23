#pragma once

#include "app_util/debouncer.h"
#include "core/bloc/bloc.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/comments_screen/bloc/assignee_event.h"
#include "screens/comments_screen/bloc/assignee_state.h"

class ApiService;
class Clock;

/// The mention search: a search runs 500 ms after the last change of the word, and the
/// newest search decides the state (an older answer arriving late is dropped). One serves
/// the whole app.
class AssigneeBloc : public Bloc<comments::AssigneeEvent, comments::AssigneeState>
{
public:
    static constexpr qint64 debounceMs = 500;

    AssigneeBloc(ApiService &api, Clock &clock);

    const boost::json::array &users() const { return m_users; }

protected:
    ~AssigneeBloc() override = default;

    QCoro::Task<> onEvent(comments::AssigneeEvent event) override;

private:
    QCoro::Task<> search(comments::RequestAllUsers request);

    UsersApiCalls m_calls;
    Debouncer m_debouncer;
    boost::json::array m_users;
    quint64 m_searches = 0;
};

#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "screens/comments_screen/bloc/visibility_event.h"
#include "screens/comments_screen/bloc/visibility_state.h"

class ApiService;

/// The project roles a new comment can be restricted to, fetched anew at every opening of the
/// list. One serves the whole app; the newest request decides the state.
class VisibilityBloc : public Bloc<comments::VisibilityEvent, comments::VisibilityState>
{
public:
    explicit VisibilityBloc(ApiService &api);

    /// The roles of the last successful load.
    const QList<model::RolesModel> &roles() const { return m_roles; }

protected:
    ~VisibilityBloc() override = default;

    QCoro::Task<> onEvent(comments::VisibilityEvent event) override;

private:
    CommentsApiCalls m_calls;
    QList<model::RolesModel> m_roles;
    quint64 m_requests = 0;
};

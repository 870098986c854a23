#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/issues/watches_api_calls.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/issue_watchers_screen/watchers_event.h"
#include "screens/issue_watchers_screen/watchers_state.h"

class ApiService;

/// Who watches one issue, and the site's other users 50 at a time; one for
/// the whole app, serving one issue at a time.
///
/// Each opening takes a new generation: an answer for an earlier one (another
/// issue, or the same issue before a new search) changes nothing. One page
/// is asked for at a time, and the offset moves on only once a page came.
class WatchersBloc : public Bloc<WatchersEvent, WatchersState>
{
public:
    static constexpr int pageSize = 50;

    explicit WatchersBloc(ApiService &api);

    /// The watchers matching the query first, then the users that are not watchers.
    static QList<model::Watcher> compose(const QList<model::Watcher> &users, const QList<model::Watcher> &watchers,
                                         const QString &query);

protected:
    ~WatchersBloc() override = default;

    QCoro::Task<> onEvent(WatchersEvent event) override;

private:
    QCoro::Task<> initialize(InitializeWatchersEvent event);
    QCoro::Task<> search(QString query);
    QCoro::Task<> fetchMore();
    QCoro::Task<> change(model::Watcher user, bool add);
    QString userIdOf(const model::Watcher &user) const;
    /// The composed list, or the empty state for none.
    void showList(bool animate);

    ApiService &m_api;
    UsersApiCalls m_usersApi;
    WatchesApiCalls m_watchesApi;
    QList<model::Watcher> m_users;
    QList<model::Watcher> m_watchers;
    qint64 m_startAt = 0;
    QString m_query;
    QString m_issueKey;
    bool m_hasMore = true;
    bool m_fetching = false;
    quint64 m_generation = 0;
    quint64 m_serial = 0;
};

/*
 * Keeps one issue's watchers beside a paged list of the site's users, and adds or removes
 * watchers. Opening requests both lists, a search requests only users again, and fetching more
 * appends a page; on success each of these merges the lists through showList. Opening and
 * searching raise the generation, while paging and watcher changes only read it. Each handler
 * compares it after waiting and leaves the state alone when it has moved on.
 */
#include "screens/issue_watchers_screen/watchers_bloc.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"

#include <QCoroTask>

namespace watchers_detail {

// The watching mark is compared on top of the watchers' own equality. Checking the sizes first
// keeps the index valid for both lists.
bool sameList(const QList<model::Watcher> &a, const QList<model::Watcher> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a.at(i) == b.at(i)) || a.at(i).isWatching != b.at(i).isWatching)
            return false;
    }
    return true;
}

} // namespace watchers_detail

namespace {

// Users from a search start out as not watching; those who do watch are filtered out later by
// compose, which takes them from the watchers list instead.
QList<model::Watcher> notWatching(const QList<model::JiraUser> &users)
{
    QList<model::Watcher> page;
    page.reserve(users.size());
    for (const model::JiraUser &user : users)
        page.append(model::Watcher(user, false));
    return page;
}

bool matches(const model::Watcher &watcher, const QString &query)
{
    // Both sides are lowered, so case does not matter, and either name may match. An empty query
    // matches everyone, since every string contains the empty one.
    const QString wanted = query.toLower();
    return watcher.displayName.value_or(QString()).toLower().contains(wanted)
           || watcher.name.value_or(QString()).toLower().contains(wanted);
}

} // namespace

WatchersBloc::WatchersBloc(ApiService &api)
    : Bloc(WatchersInitial{})
    , m_api(api)
    , m_usersApi(api)
    , m_watchesApi(api)
{
}

QList<model::Watcher> WatchersBloc::compose(const QList<model::Watcher> &users, const QList<model::Watcher> &watchers,
                                            const QString &query)
{
    QList<model::Watcher> composed;
    for (const model::Watcher &watcher : watchers) {
        if (matches(watcher, query))
            composed.append(watcher);
    }
    for (const model::Watcher &user : users) {
        // Tests against all watchers, not just the matching ones, so a watcher the query leaves
        // out does not come back as a plain user. Users A, B, C with watcher B and an empty query
        // give B, A, C, and composing that result again changes nothing.
        if (!watchers.contains(user))
            composed.append(user);
    }
    return composed;
}

QCoro::Task<> WatchersBloc::onEvent(WatchersEvent event)
{
    // This function is no coroutine, so the event is gone soon after it returns. The handlers take
    // their data by value and so keep it in their own frames while they wait.
    return std::visit(
        [this](auto &e) -> QCoro::Task<> {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, InitializeWatchersEvent>)
                return initialize(std::move(e));
            else if constexpr (std::is_same_v<E, SearchForAUserEvent>)
                return search(std::move(e.query));
            else if constexpr (std::is_same_v<E, FetchMoreUsersEvent>)
                return fetchMore();
            else if constexpr (std::is_same_v<E, AddWatcherEvent>)
                return change(std::move(e.user), true);
            else
                return change(std::move(e.user), false);
        },
        event);
}

QString WatchersBloc::userIdOf(const model::Watcher &user) const
{
    // Cloud sites identify a user by account id, others by name. A missing one gives an empty
    // string.
    const bool cloud = m_api.currentEnvironment() == EnvironmentType::cloud;
    return (cloud ? user.accountId : user.name).value_or(QString());
}

void WatchersBloc::showList(bool animate)
{
    // The merged list is stored back, so rows keep their shown order when pages are appended or a
    // watcher is changed. Watchers already in it are not doubled, as compose filters them out of
    // the users.
    m_users = compose(m_users, m_watchers, m_query);
    if (m_users.isEmpty()) {
        emit(WatchersEmpty{});
        return;
    }
    WatchersLoaded loaded;
    loaded.users = m_users;
    loaded.watchers = m_watchers;
    loaded.animate = animate;
    // A new number each time lets two loaded states with the same lists be told apart.
    loaded.serial = ++m_serial;
    emit(std::move(loaded));
}

QCoro::Task<> WatchersBloc::initialize(InitializeWatchersEvent event)
{
    const quint64 generation = ++m_generation;
    if (event.issueKey && *event.issueKey != m_issueKey) {
        // Another issue: nothing of the last one stays.
        m_users.clear();
        m_watchers.clear();
    }
    if (event.issueKey)
        m_issueKey = *event.issueKey;
    m_startAt = 0;
    m_hasMore = true;
    // A page still on its way belongs to the old generation and returns before it clears this
    // flag. Left set, the flag would block all further paging.
    m_fetching = false;
    if (!event.keepQuery)
        m_query = event.query.value_or(QString());
    emit(WatchersLoading{});
    const QString key = m_issueKey;
    const QString query = m_query;
    // Both requests start before either is awaited, so they run side by side.
    auto users = m_usersApi.searchUsers(query, 0);
    auto watchers = m_watchesApi.fetchWatchers(key);
    Result<QList<model::JiraUser>> page = co_await std::move(users);
    Result<model::WatchersResponse> watching = co_await std::move(watchers);
    if (generation != m_generation)
        co_return;
    if (page.isError()) {
        emit(WatchersError{});
    } else {
        m_users = notWatching(page.value());
        // A full page of 50 means there may be more, while 49 ends the paging. A total of exactly
        // 50 costs one more request, which comes back empty.
        m_hasMore = page.value().size() >= pageSize;
    }
    if (watching.isError()) {
        emit(WatchersError{});
        co_return;
    }
    m_watchers.clear();
    for (const model::Watcher &watcher : watching.value().watchers)
        m_watchers.append(watcher.copyWith(true));
    showList(true);
}

QCoro::Task<> WatchersBloc::search(QString query)
{
    const quint64 generation = ++m_generation;
    m_startAt = 0;
    m_hasMore = true;
    m_fetching = false;
    m_query = std::move(query);
    emit(WatchersLoading{});
    Result<QList<model::JiraUser>> page = co_await m_usersApi.searchUsers(m_query, 0);
    if (generation != m_generation)
        co_return;
    if (page.isError()) {
        emit(WatchersError{});
        co_return;
    }
    m_users = notWatching(page.value());
    m_hasMore = page.value().size() >= pageSize;
    // The watchers are not requested again; showList filters the stored ones by the new query.
    showList(false);
}

QCoro::Task<> WatchersBloc::fetchMore()
{
    // A second request during the wait would ask for the same offset and append the same users
    // twice.
    if (!m_hasMore || m_fetching)
        co_return;
    m_fetching = true;
    const quint64 generation = m_generation;
    // Counts users, not pages: 50 for the second page, 100 for the third.
    const qint64 offset = m_startAt + pageSize;
    Result<QList<model::JiraUser>> page = co_await m_usersApi.searchUsers(m_query, offset);
    if (generation != m_generation)
        co_return;
    m_fetching = false;
    if (page.hasValue()) {
        // The offset moves on only with a page: a failed one is asked for again.
        m_startAt = offset;
        m_hasMore = page.value().size() >= pageSize;
        m_users.append(notWatching(page.value()));
    }
    // Also runs after a failed page, so the current list is shown again.
    showList(false);
}

QCoro::Task<> WatchersBloc::change(model::Watcher user, bool add)
{
    // Read, not raised: a change belongs to the list on screen and must not cancel a page on its
    // way.
    const quint64 generation = m_generation;
    emit(WatcherLoading{user, m_users});
    const QString key = m_issueKey;
    const QString id = userIdOf(user);
    // One co_await per statement: GCC 12 mishandles two in one expression.
    std::optional<Result<Nothing>> answer;
    if (add)
        answer.emplace(co_await m_watchesApi.addWatcher(key, id));
    else
        answer.emplace(co_await m_watchesApi.removeWatcher(key, id));
    if (generation != m_generation)
        co_return;
    const bool done = answer->hasValue();
    if (done) {
        const qsizetype at = m_users.indexOf(user);
        const model::Watcher changed = user.copyWith(add);
        // Replaced in place, so the row does not jump while the user looks at it; the next
        // showList moves it to its group.
        if (at >= 0)
            m_users[at] = changed;
        if (add)
            m_watchers.append(changed);
        else
            m_watchers.removeAll(user);
    }
    WatchersLoaded loaded;
    loaded.users = m_users;
    loaded.watchers = m_watchers;
    // A refused change is also sent as a loaded state, with unchanged lists and success false; the
    // user and direction tell which change it was.
    loaded.success = done;
    loaded.user = user;
    loaded.isAdd = add;
    loaded.serial = ++m_serial;
    emit(std::move(loaded));
}

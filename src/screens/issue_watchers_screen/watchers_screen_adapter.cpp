/*
 * Turns the states of a shared bloc into rows for QML, and turns typing, scrolling and taps into
 * events for that bloc. start() must run before any input is handled, because it sets m_bloc,
 * which the handlers use directly. A new state takes two paths: viewOf() builds what the view
 * shows, while react() remembers the watchers and tells the user how an add or remove went. back()
 * hands the remembered watchers to the navigator as JSON.
 */
#include "screens/issue_watchers_screen/watchers_screen_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/common/site_helpers.h"
#include "screens/issue_watchers_screen/issue_watchers_services.h"
#include "screens/issue_watchers_screen/watchers_bloc.h"

#include <QQmlEngine>
#include <QVariantList>

#include <boost/json.hpp>

namespace {

// A row is busy when it equals the given user. Watcher's equality leaves out the watching mark, so
// the row is found even if the mark differs; with no busy user every row gets false.
QVariantList rowsOf(const QList<model::Watcher> &users, const std::optional<model::Watcher> &busy)
{
    QVariantList rows;
    for (const model::Watcher &user : users) {
        // A missing display name falls back to the user name, and a user with neither is shown as
        // "watcher".
        const QString name = user.displayName.value_or(user.name.value_or(QString()));
        rows.append(QVariantMap{
            {QStringLiteral("name"), name.isEmpty() ? QStringLiteral("watcher") : name},
            {QStringLiteral("email"), user.emailAddress.value_or(QString())},
            {QStringLiteral("avatar"), user.avatarUrls && user.avatarUrls->x48 && !user.avatarUrls->x48->isEmpty()
                                           ? SiteHelpers::getImageUrl(user.avatarUrls->x48)
                                           : QString()},
            {QStringLiteral("watching"), user.isWatching},
            {QStringLiteral("busy"), busy && *busy == user}});
    }
    return rows;
}

} // namespace

WatchersScreenAdapter::WatchersScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

WatchersScreenAdapter::WatchersScreenAdapter(IssueWatchersServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

void WatchersScreenAdapter::componentComplete()
{
    // QML calls this after the initial properties are set, so start() reads the issueKey the
    // screen was given. Without an engine the services from the constructor stay in use.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<IssueWatchersServices>().get();
    start();
}

void WatchersScreenAdapter::start()
{
    m_bloc = &m_services->watchers();
    // Both listeners are in place before the first event is added, so no state that the event
    // causes can be missed.
    follow(*m_bloc, [this](const WatchersState &state) { return viewOf(state); });
    connect(m_bloc, &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    m_bloc->add(InitializeWatchersEvent{m_issueKey, QString(), false});
}

StateView WatchersScreenAdapter::viewOf(const WatchersState &state) const
{
    // The order must match the alternatives of WatchersState, because index() picks the name: a
    // WatcherLoading state has index 3 and reads kinds[3]. A new alternative needs its name at the
    // same position.
    static const char *const kinds[] = {"WatchersInitial", "WatchersLoading", "WatchersLoaded",
                                        "WatcherLoading", "WatchersEmpty",   "WatchersError"};
    QVariantMap data;
    if (const auto *loaded = std::get_if<WatchersLoaded>(&state)) {
        data.insert(QStringLiteral("users"), rowsOf(loaded->users, std::nullopt));
        data.insert(QStringLiteral("animate"), loaded->animate);
    } else if (const auto *busy = std::get_if<WatcherLoading>(&state)) {
        data.insert(QStringLiteral("users"), rowsOf(busy->users, busy->user));
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}

void WatchersScreenAdapter::react(const WatchersState &state)
{
    const auto *loaded = std::get_if<WatchersLoaded>(&state);
    if (!loaded)
        return;
    // A new list has arrived, so nearEnd() may ask for another page.
    m_askedMore = false;
    m_shownWatchers = loaded->watchers;
    if (!loaded->success || !loaded->user)
        return;
    const auto text = m_services->translate;
    const QString name = loaded->user->displayName.value_or(loaded->user->name.value_or(QString()));
    // A result without isAdd is worded as a removal.
    const bool add = loaded->isAdd.value_or(false);
    if (*loaded->success) {
        const QString done = add ? text(QStringLiteral("addedSuccessfully"), QStringLiteral("Success"))
                                 : text(QStringLiteral("removedSuccessfully"), QStringLiteral("Success"));
        m_services->toasts.show(text(QStringLiteral("success"), QStringLiteral("Success")) + QStringLiteral(", ") + name
                                + u' ' + done);
    } else {
        const QString failed = add ? text(QStringLiteral("couldntBeAdded"), QStringLiteral("Couldn't be added"))
                                   : text(QStringLiteral("couldntBeRemoved"), QStringLiteral("Couldn't be removed"));
        m_services->toasts.show(text(QStringLiteral("error"), QStringLiteral("Error")) + QStringLiteral(", ") + name
                                    + QStringLiteral(" \n ") + failed,
                                Toasts::Kind::Error);
    }
}

void WatchersScreenAdapter::searchChanged(const QString &text)
{
    // Assigning the new call replaces the pending one. Text changed at 0 ms and again at 400 ms is
    // searched once, at 1400 ms, with the later text.
    m_search = m_services->clock.schedule(kTypingPauseMs, this, [this, text] { m_bloc->add(SearchForAUserEvent{text}); });
}

void WatchersScreenAdapter::clearSearch()
{
    // Drops a search still waiting for its pause; otherwise the old text would be searched after
    // the field was cleared.
    m_search = {};
    m_bloc->add(InitializeWatchersEvent{m_issueKey, std::nullopt, false});
}

void WatchersScreenAdapter::refresh()
{
    const bool onList = std::holds_alternative<WatchersLoaded>(m_bloc->state());
    m_bloc->add(InitializeWatchersEvent{std::nullopt, std::nullopt, onList});
}

void WatchersScreenAdapter::nearEnd()
{
    // Scrolling can report the end many times for one list, so the flag lets a single request
    // through until react() sees the next list.
    if (m_askedMore || !std::holds_alternative<WatchersLoaded>(m_bloc->state()))
        return;
    m_askedMore = true;
    m_bloc->add(FetchMoreUsersEvent{});
}

void WatchersScreenAdapter::toggle(int row)
{
    // The row is checked against the bloc's current state, not the one QML drew. While an add or
    // remove is running the state is WatcherLoading, so further taps do nothing.
    const auto *loaded = std::get_if<WatchersLoaded>(&m_bloc->state());
    if (!loaded || row < 0 || row >= loaded->users.size())
        return;
    const model::Watcher &user = loaded->users.at(row);
    if (user.isWatching)
        m_bloc->add(DeleteWatcherEvent{user});
    else
        m_bloc->add(AddWatcherEvent{user});
}

std::optional<QString> WatchersScreenAdapter::resultJson() const
{
    // No list yet and an empty list differ: the first gives nullopt, the second the text "[]".
    if (!m_shownWatchers)
        return std::nullopt;
    boost::json::array list;
    for (const model::Watcher &watcher : *m_shownWatchers)
        list.push_back(watcher.toJson());
    return QString::fromStdString(boost::json::serialize(list));
}

void WatchersScreenAdapter::back()
{
    const std::optional<QString> result = resultJson();
    m_services->navigator.pop(result ? QVariant(*result) : QVariant());
}

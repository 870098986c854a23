/*
 * Offers the visibilities of an issue's project as a list of plain maps for QML. Both ways of
 * making the adapter end in start(), which sets the texts and follows the shared visibility
 * component; load() then asks that component for the roles, and viewOf() turns its answer into
 * entries. The issue key must be set before load() for a request to go out.
 */
#include "screens/comments_screen/view/visibility_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/comments_screen/bloc/visibility_bloc.h"
#include "screens/comments_screen/comments_screen_services.h"
#include "screens/comments_screen/view/visibility_entries.h"

#include <QQmlEngine>

using namespace comments;

VisibilityAdapter::VisibilityAdapter(QObject *parent)
    : VisibilityChoices(parent)
{
}

VisibilityAdapter::VisibilityAdapter(CommentsScreenServices &services, QString issueKey, QObject *parent)
    : VisibilityChoices(parent)
    , m_issueKey(std::move(issueKey))
{
    start(services);
}

void VisibilityAdapter::componentComplete()
{
    // An object made outside QML has no engine and skips this; its constructor has started it
    // already.
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<CommentsScreenServices>());
}

void VisibilityAdapter::start(CommentsScreenServices &services)
{
    // Only the address is kept, and the follower below reads it on every state, so the services
    // must outlive the adapter.
    m_services = &services;
    setTexts(services.text(QStringLiteral("insertVisibility"), QStringLiteral("Insert Visibility")),
             services.text(QStringLiteral("errorLoadingData"), QStringLiteral("Error Loading Data")));
    follow(services.visibility(), [this](const VisibilityState &state) { return viewOf(state, *m_services); });
}

void VisibilityAdapter::setIssueKey(const QString &key)
{
    if (m_issueKey == key)
        return;
    // A new key does not fetch by itself; the entries stay until the next load().
    m_issueKey = key;
    Q_EMIT issueKeyChanged();
}

StateView VisibilityAdapter::viewOf(const VisibilityState &state, const CommentsScreenServices &services)
{
    if (std::holds_alternative<VisibilityLoading>(state))
        return {QStringLiteral("Loading"), {}};
    if (std::holds_alternative<ErrorLoadingVisibility>(state))
        return {QStringLiteral("Failed"), {}};
    const auto *loaded = std::get_if<VisibilityLoaded>(&state);
    if (!loaded)
        return {QStringLiteral("Initial"), {}};
    // Indexed by VisibilityEntry::Kind, so the order must match the enum: Heading is 1 and gives
    // "heading". A kind added to the enum needs its name here at the same position.
    static const char *const kinds[] = {"choice", "heading", "divider"};
    QVariantList entries;
    for (const VisibilityEntry &entry :
         visibility_entries::entries(loaded->roles, services.text(QStringLiteral("allUsers"), QStringLiteral("All Users")),
                                     services.text(QStringLiteral("projectRoles"), QStringLiteral("Project Roles")),
                                     services.text(QStringLiteral("groups"), QStringLiteral("Groups")))) {
        entries.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kinds[int(entry.kind)])},
                                   {QStringLiteral("text"), entry.text},
                                   {QStringLiteral("value"), entry.value}});
    }
    return {QStringLiteral("Loaded"), {{QStringLiteral("entries"), entries}}};
}

void VisibilityAdapter::load()
{
    // Nothing is cached here: a second opening with the same key adds a second request.
    if (m_services && !m_issueKey.isEmpty())
        m_services->visibility().add(RequestVisibilty{m_issueKey});
}

#include "screens/comments_screen/view/visibility_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/comments_screen/bloc/visibility_bloc.h"
#include "screens/comments_screen/comments_screen_services.h"
#include "screens/comments_screen/view/visibility_entries.h"

#include <QQmlEngine>

using namespace comments;

VisibilityAdapter::VisibilityAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

void VisibilityAdapter::componentComplete()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    m_services = scopeOf(engine).get<CommentsScreenServices>().get();
    follow(m_services->visibility(), [this](const VisibilityState &state) { return viewOf(state, *m_services); });
}

void VisibilityAdapter::setIssueKey(const QString &key)
{
    if (m_issueKey == key)
        return;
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
    if (m_services && !m_issueKey.isEmpty())
        m_services->visibility().add(RequestVisibilty{m_issueKey});
}

/*
 * Sends the words of a mention search to a shared search component and turns that component's
 * state into the data the suggestion panel draws. componentComplete() finds the services and
 * starts following the state; search() only adds a request, and its answer comes back through
 * viewOf().
 */
#include "screens/comments_screen/view/mention_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/comments_screen/bloc/assignee_bloc.h"
#include "screens/comments_screen/comments_screen_services.h"

#include "core_widgets/rich_text/mention_results.h"

#include <QQmlEngine>

using namespace comments;

MentionAdapter::MentionAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

void MentionAdapter::componentComplete()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    m_services = scopeOf(engine).get<CommentsScreenServices>().get();
    follow(m_services->assignee(), [](const AssigneeState &state) { return viewOf(state); });
}

void MentionAdapter::setIssueKey(const QString &key)
{
    if (m_issueKey == key)
        return;
    m_issueKey = key;
    Q_EMIT issueKeyChanged();
}

StateView MentionAdapter::viewOf(const AssigneeState &state)
{
    // The states exclude one another, so the order of these checks does not matter; whatever
    // matches none of them ends as "Initial" with no results.
    if (std::holds_alternative<AllUsersLoading>(state))
        return {QStringLiteral("Loading"), MentionResults::loading()};
    if (const auto *error = std::get_if<ErrorLoadingAllUsers>(&state))
        return {QStringLiteral("Failed"), MentionResults::failed(error->message)};
    if (const auto *loaded = std::get_if<AllUsersLoaded>(&state))
        return {QStringLiteral("Loaded"), MentionResults::loaded(loaded->users)};
    return {QStringLiteral("Initial"), MentionResults::none()};
}

void MentionAdapter::search(const QString &word)
{
    // Words that come before the services or the issue key are dropped, not kept for later.
    if (m_services && !m_issueKey.isEmpty())
        m_services->assignee().add(RequestAllUsers{m_issueKey, word, false, QString()});
}

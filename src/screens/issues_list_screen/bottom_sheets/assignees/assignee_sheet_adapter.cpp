/*
 * Connects one assignee picker to a bloc that other pickers share. Opening and typing both add a
 * GetAssignees event, and the answers come back through viewOf() as rows. Because an answer may
 * belong to another picker's issue, viewOf() and ownList() compare its issueKey with m_issueKey
 * before using the list.
 */
#include "screens/issues_list_screen/bottom_sheets/assignees/assignee_sheet_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/issues_list_screen/bottom_sheets/assignees/assignees_bloc.h"
#include "screens/issues_list_screen/issue_card_actions.h"

#include <QQmlEngine>
#include <QVariantList>

#include <boost/json.hpp>

AssigneeSheetAdapter::AssigneeSheetAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

AssigneeSheetAdapter::AssigneeSheetAdapter(IssueActionServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

void AssigneeSheetAdapter::componentComplete()
{
    // Runs once QML has set the initial properties, so the first request carries both keys.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<IssueActionServices>().get();
    start();
}

void AssigneeSheetAdapter::start()
{
    m_bloc = &m_services->assignees();
    follow(*m_bloc, [this](const AssigneesState &state) { return viewOf(state); });
    // No search text makes the bloc put "Unassigned" at the top of the list.
    m_bloc->add(GetAssignees{m_issueKey, m_projectKey, std::nullopt});
}

QVariantMap AssigneeSheetAdapter::rowOf(const model::JiraUser &user)
{
    const QString name = user.name.value_or(QString());
    // "Unassigned" is named "-1" for Jira alone: a person reads no subtitle under it.
    const QString subtitle = name == u"-1" ? QString() : name.isEmpty() ? user.emailAddress.value_or(QString()) : name;
    return {{QStringLiteral("displayName"), user.displayName.value_or(QString())},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("avatar"), user.avatarUrls ? user.avatarUrls->x48.value_or(QString()) : QString()}};
}

// Null before start(), while loading, and when the bloc holds another issue's list.
const AssigneesLoaded *AssigneeSheetAdapter::ownList() const
{
    const auto *loaded = m_bloc ? std::get_if<AssigneesLoaded>(&m_bloc->state()) : nullptr;
    return loaded && loaded->issueKey == m_issueKey ? loaded : nullptr;
}

StateView AssigneeSheetAdapter::viewOf(const AssigneesState &state) const
{
    if (std::holds_alternative<AssigneesInitial>(state))
        return {QStringLiteral("AssigneesInitial"), {}};
    // Another issue's answer is not this picker's list: it waits for its own.
    const auto *loaded = std::get_if<AssigneesLoaded>(&state);
    if (!loaded || loaded->issueKey != m_issueKey)
        return {QStringLiteral("AssigneesLoading"), {}};
    QVariantList rows;
    for (const model::JiraUser &user : loaded->users)
        rows.append(rowOf(user));
    return {QStringLiteral("AssigneesLoaded"), {{QStringLiteral("users"), rows}}};
}

void AssigneeSheetAdapter::searchChanged(const QString &text)
{
    // Each change replaces the waiting call, so fast typing sends one request. Text of spaces
    // alone is trimmed to an empty search, which the bloc treats like the opening request.
    m_search = m_services->clock.schedule(kSearchDebounceMs, this, [this, text] {
        m_bloc->add(GetAssignees{m_issueKey, m_projectKey, text.trimmed()});
    });
}

void AssigneeSheetAdapter::choose(int row)
{
    // The index is looked up in the same list that viewOf() turned into rows, so row 0 of an
    // unsearched list can be "Unassigned". That user is sent back as JSON like any other.
    const AssigneesLoaded *list = ownList();
    if (!list || row < 0 || row >= list->users.size())
        return;
    m_services->navigator.pop(QString::fromStdString(boost::json::serialize(list->users.at(row).toJson())));
}

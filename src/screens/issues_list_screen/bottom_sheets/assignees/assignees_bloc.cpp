/*
 * Fetches assignable users and emits a loading state followed by a loaded one, unless a newer
 * request has started meanwhile.
 */
#include "screens/issues_list_screen/bottom_sheets/assignees/assignees_bloc.h"

AssigneesBloc::AssigneesBloc(ApiService &api)
    : Bloc(AssigneesInitial{})
    , m_users(api)
{
}

QCoro::Task<> AssigneesBloc::onEvent(AssigneesEvent event)
{
    return getAssignees(std::get<GetAssignees>(std::move(event)));
}

QCoro::Task<> AssigneesBloc::getAssignees(GetAssignees event)
{
    // If request 1 answers after request 2 has started, m_latest is 2 and answer 1 is dropped.
    const quint64 request = ++m_latest;
    emit(AssigneesLoading{event.issueKey});
    const QString search = event.search.value_or(QString());
    Result<QList<model::JiraUser>> answer = co_await m_users.fetchAssignees(event.issueKey, event.projectKey, search);
    // A later request, for this issue or another, decides what shows.
    if (request != m_latest)
        co_return;
    if (answer.isError()) {
        // An issue with no stored list gets an empty one here.
        emit(AssigneesLoaded{event.issueKey, m_lastLists.value(event.issueKey), ++m_answers});
        co_return;
    }
    // Stored before the prepend, so "Unassigned" never enters the stored list.
    m_lastLists.insert(event.issueKey, answer.value());
    QList<model::JiraUser> users = std::move(answer.value());
    if (search.isEmpty())
        users.prepend(model::JiraUser::empty());
    emit(AssigneesLoaded{event.issueKey, std::move(users), ++m_answers});
}

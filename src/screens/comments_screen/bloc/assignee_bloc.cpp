/*
 * Turns mention requests into loading, loaded or error states. An event only arms the debouncer;
 * the search it later starts takes a number, and after the server call only the holder of the
 * latest number stores users and emits.
 */
#include "screens/comments_screen/bloc/assignee_bloc.h"

#include <QLoggingCategory>

using namespace comments;

namespace {
Q_LOGGING_CATEGORY(lcMentions, "trelliq.comments.mentions")
} // namespace

AssigneeBloc::AssigneeBloc(ApiService &api, Clock &clock)
    : Bloc(AssigneeInitial{})
    , m_calls(api)
    , m_debouncer(clock, debounceMs)
{
}

QCoro::Task<> AssigneeBloc::onEvent(AssigneeEvent event)
{
    m_debouncer.run([this, request = std::get<RequestAllUsers>(std::move(event))] {
        [[maybe_unused]] auto task = run([this, request] { return search(request); });
    });
    co_return;
}

// Taken by value, so the coroutine's frame keeps its own request across the server call.
QCoro::Task<> AssigneeBloc::search(RequestAllUsers request)
{
    const quint64 number = ++m_searches;
    emit(AllUsersLoading{number});
    Result<boost::json::value> answer = ErrorDataModel{};
    if (request.isFieldEditor)
        answer = co_await m_calls.mentionUserInCreate(request.projectKey, request.query);
    else
        answer = co_await m_calls.mentionUser(request.issueKey, request.query);
    if (number != m_searches)
        co_return;
    if (answer.isError()) {
        qCWarning(lcMentions) << "the mention search failed with status" << answer.error().statusCode;
        emit(ErrorLoadingAllUsers{answer.error().message, number});
        co_return;
    }
    // Replaced only on success: after an error users() still gives the list loaded last.
    m_users = answer.value().get_array();
    emit(AllUsersLoaded{m_users, number});
}

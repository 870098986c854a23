/*
 * Loads an issue's project roles under a running request number, which is compared again after the
 * await, so that overlapping requests end in the newest one's result. A failed load leaves the
 * previously stored roles in place.
 */
#include "screens/comments_screen/bloc/visibility_bloc.h"

#include <QLoggingCategory>

using namespace comments;

namespace {
Q_LOGGING_CATEGORY(lcVisibility, "trelliq.comments.visibility")
} // namespace

VisibilityBloc::VisibilityBloc(ApiService &api)
    : Bloc(VisibilityInitial{})
    , m_calls(api, {})
{
}

QCoro::Task<> VisibilityBloc::onEvent(VisibilityEvent event)
{
    const auto &request = std::get<RequestVisibilty>(event);
    const quint64 number = ++m_requests;
    emit(VisibilityLoading{number});
    QString failure;
    try {
        auto roles = co_await m_calls.getAllVisibility(request.issueKey);
        // With requests 1 and 2 running, answer 1 finds the counter at 2 and changes neither the
        // roles nor the state.
        if (number != m_requests)
            co_return;
        m_roles = std::move(roles);
        emit(VisibilityLoaded{m_roles, number});
        co_return;
    } catch (const ApiException &error) {
        failure = error.text();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (number != m_requests)
        co_return;
    qCWarning(lcVisibility) << "loading the roles failed:" << failure;
    emit(ErrorLoadingVisibility{failure, number});
}

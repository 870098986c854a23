/*
 * Lets the accounts screen read and switch the active account: activation goes through
 * AppAccounts, a fresh read through AppBloc, and the root view is shown from the bloc's current
 * state.
 */
#include "app/app_manage_accounts.h"

#include "app/app_accounts.h"
#include "app/app_bloc.h"
#include "app/app_home.h"
#include "app/app_services.h"

AppManageAccounts::AppManageAccounts(AppBloc &appBloc, AppServices &services, std::function<void()> homeCleared)
    : m_appBloc(appBloc)
    , m_services(services)
    , m_homeCleared(std::move(homeCleared))
{
}

std::optional<User> AppManageAccounts::activeAccount() const
{
    return m_services.session.currentUser;
}

QCoro::Task<> AppManageAccounts::setActiveUser(User user)
{
    // Read before the move below, which may leave `user` without its id. A user without one is
    // activated with 0.
    const qint64 id = user.userId.value_or(0);
    co_await m_services.accounts().setActiveUser(std::move(user), id);
}

void AppManageAccounts::readUser()
{
    m_appBloc.add(ReadUser{});
}

void AppManageAccounts::showRootView()
{
    // Cleared first, so the new root view isn't built over the earlier account's home shell.
    if (m_homeCleared)
        m_homeCleared();
    AppHome::showRootView(m_services.navigator(),
                          AppHome::screenFor(m_appBloc.state().kind, m_services.session.brandKey()));
}

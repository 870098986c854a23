#pragma once

#include "screens/accounts/accounts_host.h"

#include <functional>

class AppBloc;
class AppServices;

/// The accounts screen's way into the app state: activation through
/// AppAccounts, reads through AppBloc, the root view of AppHome.
class AppManageAccounts final : public AccountsHost
{
public:
    /// `homeCleared` empties the home shell before the root view of another
    /// account is built; that account's shell then reads its own page.
    AppManageAccounts(AppBloc &appBloc, AppServices &services, std::function<void()> homeCleared = {});

    std::optional<User> activeAccount() const override;
    QCoro::Task<> setActiveUser(User user) override;
    void readUser() override;
    void showRootView() override;

private:
    AppBloc &m_appBloc;
    AppServices &m_services;
    std::function<void()> m_homeCleared;
};

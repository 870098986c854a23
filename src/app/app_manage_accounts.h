#pragma once

#include "screens/accounts/accounts_host.h"

class AppBloc;
class AppServices;

/// The accounts screen's way into the app state: activation through
/// AppAccounts, reads through AppBloc, the root view of AppHome.
class AppManageAccounts final : public AccountsHost
{
public:
    AppManageAccounts(AppBloc &appBloc, AppServices &services);

    std::optional<User> activeAccount() const override;
    QCoro::Task<> setActiveUser(User user) override;
    void readUser() override;
    void showRootView() override;

private:
    AppBloc &m_appBloc;
    AppServices &m_services;
};

#pragma once

#include "screens/login/common/login_accounts.h"

#include <functional>

class AppBloc;
class AppServices;

/// The login screens' way into the app state: a proven login becomes the
/// active account through AppBloc; the root view shows AppBloc's state.
class AppLoginAccounts final : public LoginAccounts
{
public:
    /// `homeLoading` puts the home shell back to loading before the root view
    /// is shown, so that it never flashes the page of an earlier visit.
    AppLoginAccounts(AppBloc &appBloc, AppServices &services, std::function<void()> homeLoading = {});

    QCoro::Task<std::optional<User>> addAccount(NewLogin login) override;
    QCoro::Task<> deleteAccountsWithAccountId(QString accountId) override;
    std::optional<User> activeAccount() const override;
    std::optional<ConfigModel> brandConfig() const override;
    QCoro::Task<> setHomePageSelection(HomePageItem item) override;
    void showRootView() override;

private:
    AppBloc &m_appBloc;
    AppServices &m_services;
    std::function<void()> m_homeLoading;
};

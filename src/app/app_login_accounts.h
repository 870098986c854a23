#pragma once

#include "screens/login/common/login_accounts.h"

class AppBloc;
class AppDatabase;

/// The login screens' way into the app state: a proven login becomes the
/// active account through AppBloc.
class AppLoginAccounts final : public LoginAccounts
{
public:
    AppLoginAccounts(AppBloc &appBloc, AppDatabase &database);

    QCoro::Task<std::optional<User>> addAccount(NewLogin login) override;
    QCoro::Task<> deleteAccountsWithAccountId(QString accountId) override;

private:
    AppBloc &m_appBloc;
    AppDatabase &m_database;
};

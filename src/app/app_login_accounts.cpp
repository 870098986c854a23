#include "app/app_login_accounts.h"

#include "app/app_bloc.h"
#include "local_data/sqlite/app_database.h"

namespace {

AccountAuthenticationType typeOf(LoginKind kind)
{
    switch (kind) {
    case LoginKind::Cookie:
        return AccountAuthenticationType::Cookie;
    case LoginKind::Token:
        return AccountAuthenticationType::Token;
    case LoginKind::Basic:
        return AccountAuthenticationType::Basic;
    case LoginKind::PAT:
        return AccountAuthenticationType::PAT;
    }
    Q_UNREACHABLE();
}

} // namespace

AppLoginAccounts::AppLoginAccounts(AppBloc &appBloc, AppDatabase &database)
    : m_appBloc(appBloc)
    , m_database(database)
{
}

QCoro::Task<std::optional<User>> AppLoginAccounts::addAccount(NewLogin login)
{
    const model::JiraUser &record = login.record;
    AddUserToDatabase event;
    event.authenticationType = typeOf(login.kind);
    event.authentication =
        AppBloc::buildHeaderBasedOnEnum(event.authenticationType, record, login.secret, login.secret, login.secret);
    event.baseUrl = login.baseUrl;
    event.username = login.username;
    event.emailAddress = record.emailAddress.value_or(QString());
    event.accountId = login.accountId;
    event.displayName = record.displayName.value_or(QString());
    // A user without avatars is stored without one.
    event.avatarURL = record.avatarUrls ? record.avatarUrls->x48.value_or(QString()) : QString();
    event.timeZone = record.timeZone.value_or(QString());
    event.key = login.key;
    event.isCloud = login.isCloud;
    event.cloudCustomDomainUrl = login.cloudCustomDomainUrl;
    co_return co_await m_appBloc.storeLogin(std::move(event));
}

QCoro::Task<> AppLoginAccounts::deleteAccountsWithAccountId(QString accountId)
{
    if (!accountId.isEmpty())
        co_await m_database.deleteUsersWithAccountId(accountId);
}

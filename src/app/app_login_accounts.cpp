/*
 * Turns a proven login into a stored account and gives the login screens access to the session,
 * the home page choice and the root view. addAccount fills an AddUserToDatabase event and awaits
 * AppBloc, which stores it. showRootView then picks the screen from the state AppBloc has at that
 * moment, so it belongs after the awaited addAccount.
 */
#include "app/app_login_accounts.h"

#include "app/app_accounts.h"
#include "app/app_bloc.h"
#include "app/app_home.h"
#include "app/app_services.h"
#include "local_data/sqlite/app_database.h"

namespace {

// There is no default case, so compilers that check switches over enums can point out a new
// LoginKind. Such a kind needs its own case: running on to Q_UNREACHABLE is undefined behaviour.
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

AppLoginAccounts::AppLoginAccounts(AppBloc &appBloc, AppServices &services, std::function<void()> homeLoading)
    : m_appBloc(appBloc)
    , m_services(services)
    , m_homeLoading(std::move(homeLoading))
{
}

QCoro::Task<std::optional<User>> AppLoginAccounts::addAccount(NewLogin login)
{
    // Refers into `login`, which is a by-value parameter and so lives in the coroutine until it
    // finishes.
    const model::JiraUser &record = login.record;
    AddUserToDatabase event;
    // Set before the header is built, since the header depends on this type. The login's single
    // secret is passed for all three of the last arguments, whatever the type.
    event.authenticationType = typeOf(login.kind);
    event.authentication =
        AppBloc::buildHeaderBasedOnEnum(event.authenticationType, record, login.secret, login.secret, login.secret);
    event.baseUrl = login.baseUrl;
    event.username = login.username;
    // Missing optional fields become empty strings: a record without a display name is stored with
    // "", not rejected.
    event.emailAddress = record.emailAddress.value_or(QString());
    event.accountId = login.accountId;
    event.displayName = record.displayName.value_or(QString());
    // A user without avatars is stored without one.
    event.avatarURL = record.avatarUrls ? record.avatarUrls->x48.value_or(QString()) : QString();
    event.timeZone = record.timeZone.value_or(QString());
    event.key = login.key;
    event.isCloud = login.isCloud;
    event.cloudCustomDomainUrl = login.cloudCustomDomainUrl;
    // The login screens tell a keychain failure themselves.
    co_return co_await m_appBloc.storeLogin(std::move(event), true);
}

QCoro::Task<> AppLoginAccounts::deleteAccountsWithAccountId(QString accountId)
{
    // An empty id names no account, so the coroutine ends without touching the database.
    if (!accountId.isEmpty())
        co_await m_services.appDatabase().deleteUsersWithAccountId(accountId);
}

std::optional<User> AppLoginAccounts::activeAccount() const
{
    return m_services.session.currentUser;
}

std::optional<ConfigModel> AppLoginAccounts::brandConfig() const
{
    return m_services.session.brandConfig;
}

QCoro::Task<> AppLoginAccounts::setHomePageSelection(HomePageItem item)
{
    co_await m_services.accounts().setHomePageSelection(std::move(item));
}

void AppLoginAccounts::showRootView()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_homeLoading)
        m_homeLoading();
    AppHome::showRootView(m_services.navigator(), AppHome::screenFor(m_appBloc.state().kind, m_services.session.brandKey()));
}

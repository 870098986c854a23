#pragma once

#include "config_manager/config_model.h"
#include "local_data/records/home_page_item.h"
#include "local_data/records/user.h"
#include "model/jira_user.h"

#include <QCoroTask>
#include <QString>

#include <optional>

/// How a proven login signs its requests.
enum class LoginKind {
    Cookie, ///< the session cookies of the web view
    Token,  ///< Basic with e-mail address and API token
    Basic,  ///< Basic with user name and password
    PAT,    ///< Bearer personal access token
};

/// A proven login, to be stored as an account and made the active one.
struct NewLogin
{
    LoginKind kind = LoginKind::Basic;
    /// The password, token or cookie text the stored authentication value is built from.
    QString secret;
    /// The user record the site answered; e-mail address, display name, time
    /// zone and avatar come from it.
    model::JiraUser record;
    QString baseUrl;
    QString username;
    QString accountId;
    QString key;
    bool isCloud = false;
    QString cloudCustomDomainUrl;
};

/// The login screens' way into the app: a proven login is stored, made the
/// active account and the login state read again; the greeting stores the
/// first home page and opens the root view.
class LoginAccounts
{
public:
    virtual ~LoginAccounts() = default;

    /// The stored record, or none when storing failed. A keychain that fails
    /// or does not answer raises its error (DatabaseError of the kind
    /// Credentials), so that the login tells the user about the keychain.
    virtual QCoro::Task<std::optional<User>> addAccount(NewLogin login) = 0;
    /// Deletes every stored account with this account id; an empty id matches none.
    virtual QCoro::Task<> deleteAccountsWithAccountId(QString accountId) = 0;

    /// The active account; none while nobody is signed in.
    virtual std::optional<User> activeAccount() const = 0;
    /// The running brand's record; none before the brand is chosen.
    virtual std::optional<ConfigModel> brandConfig() const = 0;
    /// Stores the account's home-page row.
    virtual QCoro::Task<> setHomePageSelection(HomePageItem item) = 0;
    /// Replaces the whole screen stack by the root view, which shows the
    /// screen of the current login state.
    virtual void showRootView() = 0;
};

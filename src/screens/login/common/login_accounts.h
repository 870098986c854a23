#pragma once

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

/// Where the login screens hand a proven login: the app stores it, makes it
/// the active account and reads the login state again.
class LoginAccounts
{
public:
    virtual ~LoginAccounts() = default;

    /// The stored record, or none when storing failed (the user has been told).
    virtual QCoro::Task<std::optional<User>> addAccount(NewLogin login) = 0;
    /// Deletes every stored account with this account id; an empty id matches none.
    virtual QCoro::Task<> deleteAccountsWithAccountId(QString accountId) = 0;
};

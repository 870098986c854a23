#pragma once

#include "app/account_authentication_type.h"
#include "app/app_event.h"
#include "app/app_state.h"
#include "core/bloc/bloc.h"

#include <QCoroTask>
#include <QString>

#include <functional>

class AppServices;
namespace model {
class JiraUser;
}

/// The app-wide state component: knows who is signed in. It reads the stored
/// login state and the active account (through AppAccounts), emits the state
/// the root view turns into the first screen, and stores a new login as the
/// active account.
///
/// Handlers may overlap (an account switch during start); the state of the
/// latest ReadUser is the one that stays, a slower earlier one emits nothing.
class AppBloc : public Bloc<AppEvent, AppState>
{
public:
    /// Loads the stored client certificates and installs the one of the
    /// active account's site into the shared HTTP client; fails with its error.
    using CertificateLoader = std::function<QCoro::Task<>()>;

    AppBloc(AppServices &services, CertificateLoader loadCertificates);

    /// The stored authentication value of a login: the cookie text for
    /// Cookie, "Basic " and Base64 of "e-mail:token" (Token) or
    /// "name:password" (Basic), "Bearer " and the token (PAT), empty for NoAuth.
    static QString buildHeaderBasedOnEnum(AccountAuthenticationType type, const model::JiraUser &user,
                                          const QString &cookies = {}, const QString &password = {},
                                          const QString &token = {});

    /// Stores the login as the active account and then reads the login
    /// state again; the stored record, or none when storing failed (the
    /// user has been told about a keychain that cannot be reached).
    /// Stores the login; none when that failed. A keychain failure is shown
    /// as a toast, or raised for the caller to show when it asks for that.
    QCoro::Task<std::optional<User>> storeLogin(AddUserToDatabase event, bool raiseKeychainFailure = false);

protected:
    ~AppBloc() override = default;
    QCoro::Task<> onEvent(AppEvent event) override;

private:
    QCoro::Task<> handleReadUser(ReadUser event);
    QCoro::Task<> handleAddUser(AddUserToDatabase event);
    AppState currentState() const;

    AppServices &m_services;
    CertificateLoader m_loadCertificates;
    quint64 m_latestRead = 0;
};

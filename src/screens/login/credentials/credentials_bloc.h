#pragma once

#include "core/bloc/bloc.h"
#include "screens/login/credentials/credentials_event.h"
#include "screens/login/credentials/credentials_state.h"

#include "model/jira_user.h"
#include "network/api_repository/authenticate_user.h"

class ApiService;
class LoginAccounts;
class LoginGate;
class PushRegistration;

/// The password login of a Data Center site: proves user name and password,
/// stores the account as the active one and registers the device for push.
class CredentialsBloc : public Bloc<CredentialsEvent, CredentialsState>
{
public:
    static const QString emptyMessage;

    /// `fixedUrl`: the brand's site, used when the screen's URL is empty.
    CredentialsBloc(LoginAccounts &accounts, PushRegistration &push, LoginGate &gate, ApiService &api,
                    QString fixedUrl);

protected:
    ~CredentialsBloc() override = default;
    QCoro::Task<> onEvent(CredentialsEvent event) override;

private:
    QCoro::Task<> login(LoginOnPressed event);
    QCoro::Task<> storeLogin(QString site, QString username, QString password, model::JiraUser record);
    void deliver(CredentialsKind kind);

    LoginAccounts &m_accounts;
    PushRegistration &m_push;
    LoginGate &m_gate;
    AuthenticateUser m_authenticate;
    QString m_fixedUrl;
    quint64 m_serial = 0;
};

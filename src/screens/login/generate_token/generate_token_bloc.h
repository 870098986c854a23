#pragma once

#include "core/bloc/bloc.h"
#include "screens/login/generate_token/generate_token_event.h"
#include "screens/login/generate_token/generate_token_state.h"

#include "model/jira_user.h"
#include "network/api_repository/authenticate_user.h"

class ApiService;
class LoginAccounts;
class LoginGate;
class PushRegistration;

/// The token login: an API token of a Cloud site's Atlassian account, or a
/// Data Center personal access token. Proves it, stores the account as the
/// active one and registers the device for push.
class GenerateTokenBloc : public Bloc<GenerateTokenEvent, GenerateTokenState>
{
public:
    static const QString invalidDataMessage;

    GenerateTokenBloc(LoginAccounts &accounts, PushRegistration &push, LoginGate &gate, ApiService &api);

    /// The whole-text e-mail check of the API-token mode.
    static bool isValidEmail(const QString &text);

protected:
    ~GenerateTokenBloc() override = default;
    QCoro::Task<> onEvent(GenerateTokenEvent event) override;

private:
    QCoro::Task<> login(generate_token::LoginOnPressed event);
    QCoro::Task<> storeLogin(generate_token::LoginOnPressed event, QString token, model::JiraUser record);
    void deliver(GenerateTokenKind kind);

    LoginAccounts &m_accounts;
    PushRegistration &m_push;
    LoginGate &m_gate;
    AuthenticateUser m_authenticate;
    quint64 m_serial = 0;
};

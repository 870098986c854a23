#include "screens/login/credentials/credentials_bloc.h"

#include "network/api_repository/authenticate_user.h"
#include "network/app_service/api_failure.h"
#include "network/common/auth_headers.h"
#include "network/extensions/notifications/push_registration.h"
#include "screens/login/common/login_accounts.h"
#include "screens/login/common/login_failure.h"
#include "screens/login/common/login_gate.h"
#include "screens/login/common/login_input.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCredentials, "trelliq.login.credentials")

namespace {
const QString kCredentialsCaller = QStringLiteral("CredentialsBloc");
}

const QString CredentialsBloc::emptyMessage = QStringLiteral("Username or password can't be empty.");

CredentialsBloc::CredentialsBloc(LoginAccounts &accounts, PushRegistration &push, LoginGate &gate, ApiService &api,
                                 QString fixedUrl)
    : Bloc(CredentialsState{})
    , m_accounts(accounts)
    , m_push(push)
    , m_gate(gate)
    , m_authenticate(api)
    , m_fixedUrl(std::move(fixedUrl))
{
}

void CredentialsBloc::deliver(CredentialsKind kind)
{
    emit(CredentialsState{std::move(kind), ++m_serial});
}

QCoro::Task<> CredentialsBloc::onEvent(CredentialsEvent event)
{
    co_await login(std::get<LoginOnPressed>(std::move(event)));
}

QCoro::Task<> CredentialsBloc::login(LoginOnPressed event)
{
    // A login already running ends in its own state; this press changes nothing.
    const auto pass = m_gate.tryEnter();
    if (!pass)
        co_return;
    deliver(CredentialsLoading{});
    const QString password = LoginInput::secret(event.password);
    if (event.username.isEmpty() || password.isEmpty()) {
        deliver(CredentialsEmpty{emptyMessage});
        co_return;
    }
    const QString site = event.url.isEmpty() ? m_fixedUrl : event.url;
    HeaderMap headers;
    headers.set(QStringLiteral("authorization"),
                AuthHeaders::buildBasicWithEncodedString(event.username + QLatin1Char(':') + password));
    std::exception_ptr failed;
    try {
        auto check = m_authenticate.checkUserValidity(site, event.username, headers);
        const UserValidity validity = co_await std::move(check);
        if (validity.user) {
            co_await storeLogin(site, event.username, password, *validity.user);
            co_return;
        }
        if (!validity.isWebPage) {
            deliver(CredentialsError{0});
            co_return;
        }
        // A web page instead of the user: a portal customer, or an agent or
        // administrator whom the service desk serves a page.
        auto customerCheck = m_authenticate.checkCustomer(site, event.username, password);
        const CustomerCheck customer = co_await std::move(customerCheck);
        if (!customer.user)
            throw ApiException(QStringLiteral("no customer model"));
        const CustomerUser &user = *customer.user;
        if (user.canAdministerJIRA == false && user.agentForPortal == false)
            deliver(CredentialCheckUser{site, user.userName.value_or(QString())});
        else
            deliver(CredentialsError{0});
        co_return;
    } catch (...) {
        failed = std::current_exception();
    }
    const LoginFailure failure = LoginFailure::of(failed);
    qCWarning(lcCredentials) << "the password login failed with status" << failure.statusCode;
    deliver(CredentialsError{failure.statusCode, failure.keychain});
}

QCoro::Task<> CredentialsBloc::storeLogin(QString site, QString username, QString password, model::JiraUser record)
{
    co_await m_accounts.deleteAccountsWithAccountId(record.accountId.value_or(QString()));
    // The previous account's registration goes before the new one is active.
    co_await m_push.unregisterFromNotification(kCredentialsCaller);
    NewLogin login;
    login.kind = LoginKind::Basic;
    login.secret = std::move(password);
    login.key = record.key.value_or(QString());
    login.record = std::move(record);
    login.baseUrl = site;
    login.username = std::move(username);
    const std::optional<User> stored = co_await m_accounts.addAccount(std::move(login));
    if (!stored) {
        deliver(CredentialsError{0});
        co_return;
    }
    co_await m_push.addOnRegisterForPushNotifications(kCredentialsCaller);
    deliver(CredentialsSuccess{stored->displayName.value_or(QString())});
}

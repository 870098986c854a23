#include "screens/login/generate_token/generate_token_bloc.h"

#include "network/api_repository/authenticate_user.h"
#include "network/common/auth_headers.h"
#include "network/extensions/notifications/push_registration.h"
#include "screens/login/common/login_accounts.h"
#include "screens/login/common/login_failure.h"
#include "screens/login/common/login_gate.h"
#include "screens/login/common/login_input.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcGenerateToken, "trelliq.login.token")

namespace {
const QString kGenerateTokenCaller = QStringLiteral("GenerateTokenBloc");
}

const QString GenerateTokenBloc::invalidDataMessage = QStringLiteral("Invalid email or token.");

GenerateTokenBloc::GenerateTokenBloc(LoginAccounts &accounts, PushRegistration &push, LoginGate &gate, ApiService &api)
    : Bloc(GenerateTokenState{})
    , m_accounts(accounts)
    , m_push(push)
    , m_gate(gate)
    , m_authenticate(api)
{
}

bool GenerateTokenBloc::isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,253}[a-zA-Z0-9])?"
        "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,253}[a-zA-Z0-9])?)*$"));
    return pattern.match(text).hasMatch();
}

void GenerateTokenBloc::deliver(GenerateTokenKind kind)
{
    emit(GenerateTokenState{std::move(kind), ++m_serial});
}

QCoro::Task<> GenerateTokenBloc::onEvent(GenerateTokenEvent event)
{
    if (auto *open = std::get_if<GenerateTokenOnPress>(&event)) {
        deliver(GenerateTokenGoToWebView{open->url, open->text});
        co_return;
    }
    co_await login(std::get<generate_token::LoginOnPressed>(std::move(event)));
}

QCoro::Task<> GenerateTokenBloc::login(generate_token::LoginOnPressed event)
{
    const auto pass = m_gate.tryEnter();
    if (!pass)
        co_return;
    deliver(GenerateTokenLoading{});
    const QString token = LoginInput::secret(event.token);
    const bool nameOk = !event.name.isEmpty() && (event.isPersonalAccessToken || isValidEmail(event.name));
    if (!nameOk || token.isEmpty()) {
        // The token itself never reaches the log.
        qCWarning(lcGenerateToken).noquote() << "Validation Error: Email :" << event.name << ", Token :"
                                             << (token.isEmpty() ? "empty" : "not empty");
        deliver(GenerateTokenInvalidData{invalidDataMessage});
        co_return;
    }
    HeaderMap headers;
    if (event.isPersonalAccessToken)
        headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
    else
        headers.set(QStringLiteral("authorization"),
                    AuthHeaders::buildBasicWithEncodedString(event.name + QLatin1Char(':') + token));
    std::exception_ptr failed;
    try {
        auto current = m_authenticate.getUserViaAccountId(event.url, headers);
        const CurrentUserProbe probe = co_await std::move(current);
        QString id = event.name;
        if (!event.isPersonalAccessToken)
            id = QString(probe.accountId).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        auto check = m_authenticate.checkUserValidity(event.url, id, headers);
        const UserValidity validity = co_await std::move(check);
        if (!validity.user) {
            deliver(GenerateTokenError{});
            co_return;
        }
        co_await storeLogin(std::move(event), token, *validity.user);
        co_return;
    } catch (...) {
        failed = std::current_exception();
    }
    const LoginFailure failure = LoginFailure::of(failed);
    qCWarning(lcGenerateToken) << "the token login failed with status" << failure.statusCode;
    deliver(GenerateTokenError{failure.keychain});
}

QCoro::Task<> GenerateTokenBloc::storeLogin(generate_token::LoginOnPressed event, QString token, model::JiraUser record)
{
    co_await m_push.unregisterFromNotification(kGenerateTokenCaller);
    NewLogin login;
    login.kind = event.isPersonalAccessToken ? LoginKind::PAT : LoginKind::Token;
    login.secret = std::move(token);
    login.baseUrl = event.url;
    login.username = event.isPersonalAccessToken ? event.name : record.accountId.value_or(QString());
    login.accountId = record.accountId.value_or(QString());
    login.isCloud = !event.isPersonalAccessToken;
    login.cloudCustomDomainUrl = event.customDomainUrl;
    const QString displayName = record.displayName.value_or(QString());
    login.record = std::move(record);
    const std::optional<User> stored = co_await m_accounts.addAccount(std::move(login));
    if (!stored) {
        deliver(GenerateTokenError{});
        co_return;
    }
    co_await m_push.addOnRegisterForPushNotifications(kGenerateTokenCaller);
    deliver(GenerateTokenSuccess{displayName});
}

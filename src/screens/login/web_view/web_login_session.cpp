#include "screens/login/web_view/web_login_session.h"

#include "network/api_repository/authenticate_user.h"
#include "network/common/site_helpers.h"
#include "screens/login/common/login_accounts.h"
#include "screens/login/common/login_failure.h"
#include "screens/login/common/login_gate.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcWebLogin, "trelliq.login.web")

WebLoginSession::WebLoginSession(LoginAccounts &accounts, LoginGate &gate, CertificatesManager &certificates,
                                 ApiService &api, Clock &clock, Options options, QObject *parent)
    : QObject(parent)
    , m_accounts(accounts)
    , m_gate(gate)
    , m_certificates(certificates)
    , m_authenticate(api)
    , m_clock(clock)
    , m_options(std::move(options))
    , m_accountBaseUrl(WebLoginRules::cleanUrl(m_options.siteUrl))
    , m_isCloud(SiteHelpers::isCloud(m_options.siteUrl))
{
}

QString WebLoginSession::startUrl() const
{
    return SiteHelpers::isCloud(m_options.loginUrl) ? WebLoginRules::generateLoginUrl(m_options.loginUrl)
                                                    : m_options.loginUrl;
}

QCoro::Task<> WebLoginSession::navigationRequested(QString url, QList<WebLoginRules::Cookie> cookies)
{
    const QString cookieText = WebLoginRules::cookiesToString(cookies, m_options.rememberMeCookieValue);
    if (!m_options.isLogin || !WebLoginRules::looksSignedIn(cookieText) || m_inProgress
        || WebLoginRules::isSecondFactorPage(url))
        co_return;
    co_await sessionCheck(cookieText);
}

QCoro::Task<> WebLoginSession::loadFinished(QString url, QList<WebLoginRules::Cookie> cookies)
{
    const QString cookieText = WebLoginRules::cookiesToString(cookies, m_options.rememberMeCookieValue);
    if (!m_options.isLogin || !WebLoginRules::looksSignedIn(cookieText) || m_inProgress
        || WebLoginRules::isSecondFactorPage(url) || url.contains(QLatin1String("my.policy")))
        co_return;
    co_await sessionCheck(cookieText);
}

WebLoginSession::Outcome WebLoginSession::storedOutcome(const std::optional<User> &stored, QString &detail)
{
    if (!stored)
        return Outcome::Failed;
    detail = stored->displayName.value_or(QString());
    return Outcome::Stored;
}

void WebLoginSession::end(quint64 run, Outcome outcome, const QString &detail)
{
    if (run != m_run)
        return;
    ++m_run;
    m_inProgress = false;
    m_timeout.cancel();
    Q_EMIT finished(outcome, detail);
}

QCoro::Task<> WebLoginSession::sessionCheck(QString cookieText)
{
    // Another login (a second check, or another login screen) is under way.
    const auto pass = m_gate.tryEnter();
    if (!pass)
        co_return;
    // The screen may close while an answer is outstanding.
    const QPointer<WebLoginSession> self(this);
    m_inProgress = true;
    const quint64 run = ++m_run;
    m_timeout = m_clock.schedule(checkTimeoutMs, this, [this, run] {
        qCWarning(lcWebLogin) << "the session check timed out";
        end(run, Outcome::Failed, QStringLiteral("The sign-in took too long, please try again."));
    });
    HeaderMap headers;
    headers.set(QStringLiteral("cookie"), cookieText);
    Outcome outcome = Outcome::Failed;
    QString detail;
    std::exception_ptr failed;
    try {
        auto probe = m_authenticate.validateURLServerInfo(m_accountBaseUrl, cookieText, m_options.certificate,
                                                             &m_certificates);
        co_await std::move(probe);
        if (!self || run != m_run)
            co_return;
        if (m_isCloud) {
            auto cloud = loginCloud(cookieText, headers, detail, run);
            outcome = co_await std::move(cloud);
        } else {
            auto server = loginServer(cookieText, headers, detail, run);
            outcome = co_await std::move(server);
        }
    } catch (...) {
        failed = std::current_exception();
    }
    if (!self)
        co_return;
    if (failed) {
        // The cookie text never reaches the log.
        const LoginFailure failure = LoginFailure::of(failed);
        qCWarning(lcWebLogin) << "the session check failed with status" << failure.statusCode;
        detail = failure.keychain ? LoginFailure::keychainUnavailableText : m_isCloud ? failure.text : QString();
    }
    end(run, outcome, detail);
}

QCoro::Task<WebLoginSession::Outcome> WebLoginSession::loginServer(QString cookieText, HeaderMap headers,
                                                                   QString &detail, quint64 run)
{
    const QPointer<WebLoginSession> self(this);
    const QString base = m_accountBaseUrl;
    auto session = m_authenticate.authenticateUserSession(base, headers);
    const model::JiraUser sessionUser = co_await std::move(session);
    if (!self)
        co_return Outcome::Failed;
    const QString name = sessionUser.name.value_or(QString());
    auto check = m_authenticate.checkUserValidity(base, name, headers);
    const UserValidity validity = co_await std::move(check);
    // A check that has timed out stores nothing, however late its answer.
    if (!self || run != m_run)
        co_return Outcome::Failed;
    if (!validity.user) {
        if (!validity.isWebPage)
            co_return Outcome::Failed;
        detail = WebLoginRules::customerAppLink(m_accountBaseUrl, name);
        co_return Outcome::Customer;
    }
    NewLogin login;
    login.kind = LoginKind::Cookie;
    login.secret = std::move(cookieText);
    login.baseUrl = m_accountBaseUrl;
    login.username = validity.user->name.value_or(QString());
    login.key = validity.user->key.value_or(QString());
    login.record = *validity.user;
    auto add = m_accounts.addAccount(std::move(login));
    const std::optional<User> stored = co_await std::move(add);
    co_return storedOutcome(stored, detail);
}

QCoro::Task<WebLoginSession::Outcome> WebLoginSession::loginCloud(QString cookieText, HeaderMap headers,
                                                                  QString &detail, quint64 run)
{
    const QPointer<WebLoginSession> self(this);
    const QString base = m_accountBaseUrl;
    auto current = m_authenticate.getUserViaAccountId(base, headers);
    const CurrentUserProbe probe = co_await std::move(current);
    const QString accountId = WebLoginRules::unbracketedAccountId(probe.accountId);
    auto check = m_authenticate.checkUserValidity(base, accountId, headers);
    const UserValidity validity = co_await std::move(check);
    // A check that has timed out stores nothing, however late its answer.
    if (!self || run != m_run || !validity.user)
        co_return Outcome::Failed;
    NewLogin login;
    login.kind = LoginKind::Cookie;
    login.secret = std::move(cookieText);
    login.baseUrl = m_accountBaseUrl;
    login.username = validity.user->accountId.value_or(QString());
    login.accountId = login.username;
    login.key = validity.user->key.value_or(QString());
    login.isCloud = true;
    login.record = *validity.user;
    auto add = m_accounts.addAccount(std::move(login));
    const std::optional<User> stored = co_await std::move(add);
    co_return storedOutcome(stored, detail);
}

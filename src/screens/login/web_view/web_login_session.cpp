#include "screens/login/web_view/web_login_session.h"

#include "network/api_repository/authenticate_user.h"
#include "network/common/site_helpers.h"
#include "screens/login/common/login_accounts.h"
#include "screens/login/common/login_failure.h"
#include "screens/login/common/login_gate.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWebLogin, "trelliq.login.web")

WebLoginSession::WebLoginSession(LoginAccounts &accounts, LoginGate &gate, CertificatesManager &certificates,
                                 ApiService &api, Clock &clock, Options options, QObject *parent)
    : QObject(parent)
    , m_accounts(accounts)
    , m_gate(gate)
    , m_certificates(certificates)
    , m_api(api)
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

QCoro::Task<> WebLoginSession::navigationRequested(const QString &url, const QList<WebLoginRules::Cookie> &cookies)
{
    const QString cookieText = WebLoginRules::cookiesToString(cookies, m_options.rememberMeCookieValue);
    if (!m_options.isLogin || !WebLoginRules::looksSignedIn(cookieText) || m_inProgress
        || WebLoginRules::isSecondFactorPage(url))
        return OwnedTasks::finished();
    return sessionCheck(cookieText);
}

QCoro::Task<> WebLoginSession::loadFinished(const QString &url, const QList<WebLoginRules::Cookie> &cookies)
{
    const QString cookieText = WebLoginRules::cookiesToString(cookies, m_options.rememberMeCookieValue);
    if (!m_options.isLogin || !WebLoginRules::looksSignedIn(cookieText) || m_inProgress
        || WebLoginRules::isSecondFactorPage(url) || url.contains(QLatin1String("my.policy")))
        return OwnedTasks::finished();
    return sessionCheck(cookieText);
}

WebLoginSession::Verdict WebLoginSession::storedVerdict(const std::optional<User> &stored)
{
    if (!stored)
        return {};
    return {Outcome::Stored, stored->displayName.value_or(QString())};
}

void WebLoginSession::end(quint64 run, Outcome outcome, const QString &detail)
{
    if (run != m_run)
        return;
    ++m_run;
    m_inProgress = false;
    m_wanted.reset();
    m_timeout.cancel();
    Q_EMIT finished(outcome, detail);
}

QCoro::Task<> WebLoginSession::sessionCheck(const QString &cookieText)
{
    // Another login (a second check, or another login screen) is under way.
    auto pass = m_gate.tryEnter();
    if (!pass)
        return OwnedTasks::finished();
    m_inProgress = true;
    const quint64 run = ++m_run;
    m_wanted = std::make_shared<const bool>(true);
    m_timeout = m_clock.schedule(checkTimeoutMs, this, [this, run] {
        qCWarning(lcWebLogin) << "the session check timed out";
        end(run, Outcome::Failed, QStringLiteral("The sign-in took too long, please try again."));
    });
    HeaderMap headers;
    headers.set(QStringLiteral("cookie"), cookieText);
    Check check{m_accounts, m_certificates, m_api, m_accountBaseUrl, m_isCloud, m_options.certificate,
                cookieText, std::move(headers), m_wanted, std::move(pass)};
    return m_tasks.run(runCheck(std::move(check)),
                       [this, run](const Verdict &verdict) { end(run, verdict.outcome, verdict.detail); });
}

QCoro::Task<WebLoginSession::Verdict> WebLoginSession::runCheck(Check check)
{
    AuthenticateUser authenticate(check.api);
    Verdict verdict;
    std::exception_ptr failed;
    try {
        co_await authenticate.validateURLServerInfo(check.baseUrl, check.cookieText, check.certificate,
                                                    &check.certificates);
        if (check.wanted.expired())
            co_return verdict;
        if (check.isCloud)
            verdict = co_await loginCloud(check, authenticate);
        else
            verdict = co_await loginServer(check, authenticate);
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        // The cookie text never reaches the log.
        const LoginFailure failure = LoginFailure::of(failed);
        qCWarning(lcWebLogin) << "the session check failed with status" << failure.statusCode;
        verdict.detail = failure.keychain ? LoginFailure::keychainUnavailableText
            : check.isCloud               ? failure.text
                                          : QString();
    }
    co_return verdict;
}

QCoro::Task<WebLoginSession::Verdict> WebLoginSession::loginServer(const Check &check, AuthenticateUser &authenticate)
{
    const model::JiraUser sessionUser = co_await authenticate.authenticateUserSession(check.baseUrl, check.headers);
    if (check.wanted.expired())
        co_return Verdict{};
    const QString name = sessionUser.name.value_or(QString());
    const UserValidity validity = co_await authenticate.checkUserValidity(check.baseUrl, name, check.headers);
    // A check that has timed out stores nothing, however late its answer.
    if (check.wanted.expired())
        co_return Verdict{};
    if (!validity.user) {
        if (!validity.isWebPage)
            co_return Verdict{};
        co_return Verdict{Outcome::Customer, WebLoginRules::customerAppLink(check.baseUrl, name)};
    }
    NewLogin login;
    login.kind = LoginKind::Cookie;
    login.secret = check.cookieText;
    login.baseUrl = check.baseUrl;
    login.username = validity.user->name.value_or(QString());
    login.key = validity.user->key.value_or(QString());
    login.record = *validity.user;
    co_return storedVerdict(co_await check.accounts.addAccount(std::move(login)));
}

QCoro::Task<WebLoginSession::Verdict> WebLoginSession::loginCloud(const Check &check, AuthenticateUser &authenticate)
{
    const CurrentUserProbe probe = co_await authenticate.getUserViaAccountId(check.baseUrl, check.headers);
    const QString accountId = WebLoginRules::unbracketedAccountId(probe.accountId);
    const UserValidity validity = co_await authenticate.checkUserValidity(check.baseUrl, accountId, check.headers);
    // A check that has timed out stores nothing, however late its answer.
    if (check.wanted.expired() || !validity.user)
        co_return Verdict{};
    NewLogin login;
    login.kind = LoginKind::Cookie;
    login.secret = check.cookieText;
    login.baseUrl = check.baseUrl;
    login.username = validity.user->accountId.value_or(QString());
    login.accountId = login.username;
    login.key = validity.user->key.value_or(QString());
    login.isCloud = true;
    login.record = *validity.user;
    co_return storedVerdict(co_await check.accounts.addAccount(std::move(login)));
}

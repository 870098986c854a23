#pragma once

#include "core/bloc/owned_tasks.h"
#include "core/clock/clock.h"
#include "local_data/records/client_certificate.h"
#include "local_data/records/user.h"
#include "network/api_repository/authenticate_user.h"
#include "screens/login/common/login_gate.h"
#include "screens/login/web_view/web_login_rules.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

class ApiService;
class CertificatesManager;
class HeaderMap;
class LoginAccounts;

/// The single-sign-on login behind the in-app web view: it watches the
/// cookies the view collects and, once they show a signed-in Jira session,
/// checks that session against the site and stores the account with the
/// cookie text as its credential. A check runs through the session's own
/// counted tasks: once the session has gone (or the check has timed out)
/// it sends nothing more, stores nothing and reports nothing.
class WebLoginSession : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString loginUrl;
        QString siteUrl;
        /// The end-of-login detection runs only for a login (not for the token page).
        bool isLogin = true;
        QString rememberMeCookieValue;
        std::optional<ClientCertificate> certificate;
    };

    enum class Outcome {
        Stored,   ///< the account is stored and active
        Customer, ///< a service-desk customer: the detail is the customer app's link
        Failed,   ///< the check failed or timed out; the page stays
    };
    Q_ENUM(Outcome)

    /// How long one session check may take before it is given up.
    static constexpr qint64 checkTimeoutMs = 90'000;

    WebLoginSession(LoginAccounts &accounts, LoginGate &gate, CertificatesManager &certificates, ApiService &api,
                    Clock &clock, Options options, QObject *parent = nullptr);

    /// The first page: through the Atlassian account login for a Cloud site.
    QString startUrl() const;
    const QString &accountBaseUrl() const { return m_accountBaseUrl; }
    bool isCloud() const { return m_isCloud; }
    bool isLoginInProgress() const { return m_inProgress; }

    /// The view asks to open `url`; `cookies` are those it holds for it. The
    /// task ends with the check it starts, if any; callers may drop it.
    QCoro::Task<> navigationRequested(const QString &url, const QList<WebLoginRules::Cookie> &cookies);
    /// The view finished loading `url`; `cookies` are those it holds for the login URL.
    QCoro::Task<> loadFinished(const QString &url, const QList<WebLoginRules::Cookie> &cookies);

Q_SIGNALS:
    /// A session check ended; `detail` is the stored account's display name,
    /// the customer link or the failure's text.
    void finished(WebLoginSession::Outcome outcome, const QString &detail);

private:
    /// What one check asks, and of whom: the services of the scope only.
    struct Check
    {
        LoginAccounts &accounts;
        CertificatesManager &certificates;
        ApiService &api;
        QString baseUrl;
        bool isCloud = false;
        std::optional<ClientCertificate> certificate;
        QString cookieText;
        HeaderMap headers;
        /// Expires once the check is no longer wanted (timed out, or the session gone).
        std::weak_ptr<const bool> wanted;
        /// Held until the check has ended, also past its timeout: no other
        /// login starts while its requests may still store an account.
        std::unique_ptr<LoginGate::Pass> pass;
    };
    struct Verdict
    {
        Outcome outcome = Outcome::Failed;
        QString detail;
    };

    QCoro::Task<> sessionCheck(const QString &cookieText);
    static QCoro::Task<Verdict> runCheck(Check check);
    static QCoro::Task<Verdict> loginServer(const Check &check, AuthenticateUser &authenticate);
    static QCoro::Task<Verdict> loginCloud(const Check &check, AuthenticateUser &authenticate);
    static Verdict storedVerdict(const std::optional<User> &stored);
    void end(quint64 run, Outcome outcome, const QString &detail);

    LoginAccounts &m_accounts;
    LoginGate &m_gate;
    CertificatesManager &m_certificates;
    ApiService &m_api;
    Clock &m_clock;
    Options m_options;
    QString m_accountBaseUrl;
    bool m_isCloud = false;
    bool m_inProgress = false;
    quint64 m_run = 0;
    std::shared_ptr<const bool> m_wanted;
    ScheduledCall m_timeout;
    OwnedTasks m_tasks;
};

#pragma once

#include "core/clock/clock.h"
#include "local_data/records/client_certificate.h"
#include "local_data/records/user.h"
#include "network/api_repository/authenticate_user.h"
#include "screens/login/web_view/web_login_rules.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

class ApiService;
class CertificatesManager;
class HeaderMap;
class LoginAccounts;
class LoginGate;

/// The single-sign-on login behind the in-app web view: it watches the
/// cookies the view collects and, once they show a signed-in Jira session,
/// checks that session against the site and stores the account with the
/// cookie text as its credential.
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

    /// The view asks to open `url`; `cookies` are those it holds for it.
    QCoro::Task<> navigationRequested(QString url, QList<WebLoginRules::Cookie> cookies);
    /// The view finished loading `url`; `cookies` are those it holds for the login URL.
    QCoro::Task<> loadFinished(QString url, QList<WebLoginRules::Cookie> cookies);

Q_SIGNALS:
    /// A session check ended; `detail` is the stored account's display name,
    /// the customer link or the failure's text.
    void finished(WebLoginSession::Outcome outcome, const QString &detail);

private:
    QCoro::Task<> sessionCheck(QString cookieText);
    QCoro::Task<Outcome> loginServer(QString cookieText, HeaderMap headers, QString &detail, quint64 run);
    QCoro::Task<Outcome> loginCloud(QString cookieText, HeaderMap headers, QString &detail, quint64 run);
    static Outcome storedOutcome(const std::optional<User> &stored, QString &detail);
    void end(quint64 run, Outcome outcome, const QString &detail);

    LoginAccounts &m_accounts;
    LoginGate &m_gate;
    CertificatesManager &m_certificates;
    AuthenticateUser m_authenticate;
    Clock &m_clock;
    Options m_options;
    QString m_accountBaseUrl;
    bool m_isCloud = false;
    bool m_inProgress = false;
    quint64 m_run = 0;
    ScheduledCall m_timeout;
};

#pragma once

#include "core/bloc/owned_tasks.h"
#include "core_widgets/web_engine/web_session.h"
#include "screens/login/web_view/web_login_session.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Dialogs;
class Navigator;
struct WebLoginServices;

/// The single-sign-on screen's side of the login: the page scripts, the
/// loader, and the cookies the view reports on each navigation and page end,
/// which the session turns into a stored account once they show a signed-in
/// Jira session.
class LoginWebViewAdapter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString loginUrl MEMBER m_loginUrl NOTIFY changed)
    Q_PROPERTY(QString siteUrl MEMBER m_siteUrl NOTIFY changed)
    Q_PROPERTY(QString username MEMBER m_username NOTIFY changed)
    Q_PROPERTY(bool isLogin MEMBER m_isLogin NOTIFY changed)
    Q_PROPERTY(bool isApiService MEMBER m_isApiService NOTIFY changed)
    /// The id of the certificate the URL screen chose; -1: the one linked to the site, if any.
    Q_PROPERTY(int certificateId MEMBER m_certificateId NOTIFY changed)
    Q_PROPERTY(QString startUrl READ startUrl NOTIFY changed)
    Q_PROPERTY(QStringList jsCode READ jsCode NOTIFY changed)
    Q_PROPERTY(QString userAgent READ userAgent NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)

public:
    static constexpr auto kCloudAgent = "Mozilla/5.0 (iPhone; CPU iPhone OS 13_7 like Mac OS X) AppleWebKit/605.1.15 "
                                        "(KHTML, like Gecko) Version/13.1.2 Mobile/15E148 Safari/604.1";

    explicit LoginWebViewAdapter(QObject *parent = nullptr);
    ~LoginWebViewAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    /// The six scripts run at every progress report and page end.
    static QStringList pageScripts(const QString &username);

    QString startUrl() const { return m_session ? m_session->startUrl() : QString(); }
    QStringList jsCode() const { return pageScripts(m_username); }
    /// The phone identity on Cloud, the engine's own elsewhere.
    QString userAgent() const;
    bool isLoading() const { return m_loading; }
    WebLoginSession *session() const { return m_session.get(); }

    Q_INVOKABLE void viewCreated();
    Q_INVOKABLE void loadStarted();
    Q_INVOKABLE void progressChanged(int percent);
    /// `cookies`: {name, value} maps the view holds for the requested address.
    Q_INVOKABLE void navigationRequested(const QString &url, const QVariantList &cookies);
    /// `cookies`: those the view holds for the login address.
    Q_INVOKABLE void loadFinished(const QString &url, const QVariantList &cookies);
    /// The back arrow: in re-login mode the accounts screen takes this one's place.
    Q_INVOKABLE void back();
    /// The view's session answers the site's challenge with this login's
    /// certificate, and no other site's; before the first page loads.
    Q_INVOKABLE void offerCertificateThrough(WebSession *session) const;

Q_SIGNALS:
    void changed();

private:
    void setLoading(bool loading);
    void finished(WebLoginSession::Outcome outcome, const QString &detail);

    WebLoginServices *m_services = nullptr;
    std::unique_ptr<WebLoginSession> m_session;
    QString m_loginUrl;
    QString m_siteUrl;
    QString m_username;
    bool m_isLogin = true;
    bool m_isApiService = false;
    int m_certificateId = -1;
    std::optional<ClientCertificate> m_certificate;
    bool m_loading = false;
    OwnedTasks m_tasks;
};

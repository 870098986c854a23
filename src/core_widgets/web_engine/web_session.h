#pragma once

#include "core_widgets/web/web_site_credentials.h"

#include <QObject>
#include <QQuickWebEngineProfile>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class WebEngineServices;
class WebProfile;

/// A web view's link to its web profile: the active account's for the view's
/// browser identity when the view opens, or with `signIn` a new one of its
/// own. The view shows its pages in `profile`, arms its first load here,
/// reads cookies and asks which client certificate, if any, answers a
/// site's challenge.
class WebSession : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile NOTIFY profileChanged)
    /// A sign-in view: its pages start with no cookies, and keep theirs from every other view.
    Q_PROPERTY(bool signIn READ signIn WRITE setSignIn NOTIFY profileChanged)
    /// The browser identity the view's pages present; the empty text for the engine's own.
    Q_PROPERTY(QString userAgent READ userAgent WRITE setUserAgent NOTIFY profileChanged)

public:
    explicit WebSession(QObject *parent = nullptr);
    ~WebSession() override;

    void classBegin() override;
    void componentComplete() override {}

    /// Chosen at the first read, again when the identity changes, so that
    /// what is set in QML counts in whichever order it is set.
    QQuickWebEngineProfile *profile();
    bool signIn() const { return m_signIn; }
    void setSignIn(bool signIn);
    QString userAgent() const { return m_userAgent; }
    void setUserAgent(const QString &userAgent);
    /// See WebEngineServices::armFirstLoad.
    Q_INVOKABLE void armFirstLoad(const QUrl &url, bool dataCenterOnly);
    /// The cookies held for the address, as {name, value} maps in the store's order.
    Q_INVOKABLE QVariantList cookies(const QUrl &url);
    /// "name=value; " for each cookie held for the address.
    Q_INVOKABLE QString cookieText(const QUrl &url);
    /// The subject of the certificate to present to `host`, or the empty text: present none.
    Q_INVOKABLE QString certificateSubjectFor(const QUrl &host);
    /// See WebPermissionQuestion::forDevices.
    Q_INVOKABLE QString permissionQuestion(const QUrl &origin, bool camera, bool microphone) const;

    /// A sign-in view's site, which need not be the active account's (at a
    /// first login there is none): its certificate, if any, answers that
    /// site's challenge alone, in place of the account's.
    void useSignInSite(const QUrl &site, std::optional<WebSiteCredentials::Certificate> certificate);

Q_SIGNALS:
    void profileChanged();

private:
    /// The site whose challenge this view answers: the sign-in site, else the account's.
    WebSiteCredentials challengedSite() const;
    /// The view's profile, chosen on first use; null outside a service scope.
    WebProfile *webProfile();

    WebEngineServices *m_services = nullptr;
    std::shared_ptr<WebProfile> m_profile;
    /// The identity m_profile was chosen for.
    QString m_profileAgent;
    QString m_userAgent;
    bool m_signIn = false;
    std::optional<WebSiteCredentials> m_signInSite;
};

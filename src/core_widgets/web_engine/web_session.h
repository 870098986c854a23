#pragma once

#include "core_widgets/web/web_site_credentials.h"

#include <QObject>
#include <QQuickWebEngineProfile>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class WebEngineServices;

/// A web view's link to the scope's web profile: the view shows its pages
/// in `profile`, arms its first load here, reads cookies and asks which
/// client certificate, if any, answers a site's challenge.
class WebSession : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile NOTIFY profileChanged)

public:
    explicit WebSession(QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    QQuickWebEngineProfile *profile() const;

    /// The browser identity of the view's pages; the empty text for the engine's own.
    Q_INVOKABLE void useUserAgent(const QString &userAgent);
    /// See WebEngineServices::armFirstLoad.
    Q_INVOKABLE void armFirstLoad(const QUrl &url, bool dataCenterOnly);
    /// The cookies held for the address, as {name, value} maps in the store's order.
    Q_INVOKABLE QVariantList cookies(const QUrl &url) const;
    /// "name=value; " for each cookie held for the address.
    Q_INVOKABLE QString cookieText(const QUrl &url) const;
    /// The subject of the certificate to present to `host`, or the empty text: present none.
    Q_INVOKABLE QString certificateSubjectFor(const QUrl &host) const;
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

    WebEngineServices *m_services = nullptr;
    std::optional<WebSiteCredentials> m_signInSite;
};

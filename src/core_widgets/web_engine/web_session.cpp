#include "core_widgets/web_engine/web_session.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/web/web_permission_question.h"
#include "core_widgets/web/web_view_screen_controller.h"
#include "core_widgets/web_engine/web_engine_services.h"

#include <QQmlEngine>
#include <QQuickWebEngineProfile>

WebSession::WebSession(QObject *parent)
    : QObject(parent)
{
}

void WebSession::classBegin()
{
    // Before the view's bindings run, so that its first page opens in the scope's profile.
    if (QQmlEngine *engine = qmlEngine(this)) {
        m_services = scopeOf(engine).get<WebEngineServices>().get();
        // In the store before a site can ask for it: the engine lists the store's certificates then.
        m_services->prepareCertificate(m_services->credentials());
        Q_EMIT profileChanged();
    }
}

QQuickWebEngineProfile *WebSession::profile() const
{
    return m_services ? m_services->profile() : nullptr;
}

void WebSession::useUserAgent(const QString &userAgent)
{
    // The profile is shared: the view shown last sets the identity.
    if (QQuickWebEngineProfile *shared = profile())
        shared->setHttpUserAgent(userAgent);
}

void WebSession::armFirstLoad(const QUrl &url, bool dataCenterOnly)
{
    if (m_services)
        m_services->armFirstLoad(url, dataCenterOnly);
}

QVariantList WebSession::cookies(const QUrl &url) const
{
    QVariantList list;
    if (!m_services)
        return list;
    for (const QNetworkCookie &cookie : m_services->cookiesFor(url))
        list << QVariantMap{{QStringLiteral("name"), QString::fromUtf8(cookie.name())},
                            {QStringLiteral("value"), QString::fromUtf8(cookie.value())}};
    return list;
}

QString WebSession::cookieText(const QUrl &url) const
{
    return m_services ? WebViewScreenController::cookiesToString(m_services->cookiesFor(url)) : QString();
}

QString WebSession::certificateSubjectFor(const QUrl &host) const
{
    return m_services ? m_services->certificateSubjectFor(host, challengedSite()) : QString();
}

void WebSession::useSignInSite(const QUrl &site, std::optional<WebSiteCredentials::Certificate> certificate)
{
    WebSiteCredentials signIn;
    signIn.sites = {site};
    signIn.certificate = std::move(certificate);
    m_signInSite = std::move(signIn);
    if (m_services)
        m_services->prepareCertificate(*m_signInSite);
}

WebSiteCredentials WebSession::challengedSite() const
{
    if (m_signInSite)
        return *m_signInSite;
    return m_services ? m_services->credentials() : WebSiteCredentials{};
}

QString WebSession::permissionQuestion(const QUrl &origin, bool camera, bool microphone) const
{
    return WebPermissionQuestion::forDevices(origin, camera, microphone);
}

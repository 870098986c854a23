#include "core_widgets/web_engine/web_session.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/web/web_permission_question.h"
#include "core_widgets/web/web_view_screen_controller.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "core_widgets/web_engine/web_profile.h"

#include <QQmlEngine>
#include <QQuickWebEngineProfile>

WebSession::WebSession(QObject *parent)
    : QObject(parent)
{
}

WebSession::~WebSession() = default;

void WebSession::classBegin()
{
    if (QQmlEngine *engine = qmlEngine(this)) {
        m_services = scopeOf(engine).get<WebEngineServices>().get();
        Q_EMIT profileChanged();
    }
}

WebProfile *WebSession::webProfile()
{
    if (!m_services)
        return nullptr;
    // A sign-in's profile is its own and takes any identity; an account's
    // profile keeps the one it was made with.
    if (m_profile && (m_signIn || m_profileAgent == m_userAgent))
        return m_profile.get();
    if (m_signIn) {
        m_profile = WebEngineServices::signInProfile();
        if (!m_userAgent.isEmpty())
            m_profile->profile()->setHttpUserAgent(m_userAgent);
    } else {
        m_profile = m_services->accountProfile(m_userAgent);
    }
    m_profileAgent = m_userAgent;
    // In the store before a site can ask for it: the engine lists the store's certificates then.
    m_profile->installCertificate(challengedSite());
    return m_profile.get();
}

QQuickWebEngineProfile *WebSession::profile()
{
    WebProfile *own = webProfile();
    return own ? own->profile() : nullptr;
}

void WebSession::setSignIn(bool signIn)
{
    // The pages keep the profile they opened in.
    if (m_signIn == signIn || m_profile)
        return;
    m_signIn = signIn;
    Q_EMIT profileChanged();
}

void WebSession::setUserAgent(const QString &userAgent)
{
    if (m_userAgent == userAgent)
        return;
    m_userAgent = userAgent;
    if (m_signIn && m_profile) {
        m_profile->profile()->setHttpUserAgent(userAgent);
        m_profileAgent = userAgent;
    }
    Q_EMIT profileChanged();
}

void WebSession::armFirstLoad(const QUrl &url, bool dataCenterOnly)
{
    if (WebProfile *own = webProfile())
        m_services->armFirstLoad(*own, url, dataCenterOnly);
}

QVariantList WebSession::cookies(const QUrl &url)
{
    QVariantList list;
    WebProfile *own = webProfile();
    if (!own)
        return list;
    for (const QNetworkCookie &cookie : own->cookiesFor(url))
        list << QVariantMap{{QStringLiteral("name"), QString::fromUtf8(cookie.name())},
                            {QStringLiteral("value"), QString::fromUtf8(cookie.value())}};
    return list;
}

QString WebSession::cookieText(const QUrl &url)
{
    WebProfile *own = webProfile();
    return own ? WebViewScreenController::cookiesToString(own->cookiesFor(url)) : QString();
}

QString WebSession::certificateSubjectFor(const QUrl &host)
{
    WebProfile *own = webProfile();
    return own ? WebEngineServices::certificateSubjectFor(*own, host, challengedSite()) : QString();
}

void WebSession::useSignInSite(const QUrl &site, std::optional<WebSiteCredentials::Certificate> certificate)
{
    WebSiteCredentials signIn;
    signIn.sites = {site};
    signIn.certificate = std::move(certificate);
    m_signInSite = std::move(signIn);
    if (WebProfile *own = webProfile())
        own->installCertificate(*m_signInSite);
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

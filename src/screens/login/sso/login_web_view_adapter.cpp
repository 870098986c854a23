#include "screens/login/sso/login_web_view_adapter.h"

#include "app_util/common_functions.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/certificates_manager/certificates_manager.h"
#include "screens/login/common/login_common_functions.h"
#include "screens/login/sso/web_login_services.h"
#include "screens/login/web_view/web_login_rules.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QQmlEngine>

namespace {

QList<WebLoginRules::Cookie> cookiePairs(const QVariantList &cookies)
{
    QList<WebLoginRules::Cookie> pairs;
    for (const QVariant &cookie : cookies) {
        const QVariantMap map = cookie.toMap();
        pairs.append({map.value(QStringLiteral("name")).toString(), map.value(QStringLiteral("value")).toString()});
    }
    return pairs;
}

// A JavaScript string literal of the text: quotes, backslashes and line breaks escaped.
QString scriptLiteral(const QString &text)
{
    const QByteArray json = QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact);
    // "[\"...\"]" without its brackets; JSON's escapes are JavaScript's, and
    // the two line separators JSON leaves bare are escaped too.
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028")).replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

} // namespace

LoginWebViewAdapter::LoginWebViewAdapter(QObject *parent)
    : QObject(parent)
{
}

LoginWebViewAdapter::~LoginWebViewAdapter() = default;

void LoginWebViewAdapter::componentComplete()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    m_services = scopeOf(engine).get<WebLoginServices>().get();
    // The site being signed in to decides, not the active account: at a first
    // login there is none, and another account's certificate is not this site's.
    m_certificate = m_services->certificates.getCertificateFromUrl(WebLoginRules::cleanUrl(m_siteUrl));
    for (const ClientCertificate &chosen : m_services->certificates.certificates())
        if (m_certificateId >= 0 && chosen.id == m_certificateId)
            m_certificate = chosen;
    m_session = std::make_unique<WebLoginSession>(
        m_services->accounts, m_services->gate, m_services->certificates, m_services->api, m_services->clock,
        WebLoginSession::Options{m_loginUrl, m_siteUrl, m_isLogin, m_services->rememberMeCookieValue, m_certificate});
    connect(m_session.get(), &WebLoginSession::finished, this, &LoginWebViewAdapter::finished);
    Q_EMIT changed();
}

QStringList LoginWebViewAdapter::pageScripts(const QString &username)
{
    return {
        QStringLiteral("window.onbeforeunload = null;"),
        QStringLiteral("document.getElementById('app-banner').style.display = 'none';"),
        QStringLiteral("(function() { var box = document.getElementById('outer-container');"
                       " box.style.cssText = 'display: flex; justify-content: center; align-items: center;"
                       " width: 100vw; height: 100vh;';"
                       " box.innerHTML = '<div style=\"border: 8px solid #F3F3F3; border-top: 8px solid #3498DB;"
                       " border-radius: 50%; width: 40px; height: 40px; animation: spin 2s linear infinite;\"></div>'; })();"),
        QStringLiteral(" document.getElementById('username').value = ") + scriptLiteral(username) + QStringLiteral("; "),
        QStringLiteral(" document.getElementById('header').style.display = 'none'; "),
        QStringLiteral("document.getElementsByClassName('app-banner')[0].style.display = 'none';"),
    };
}

QString LoginWebViewAdapter::userAgent() const
{
    return m_session && m_session->isCloud() ? QLatin1String(kCloudAgent) : QString();
}

void LoginWebViewAdapter::viewCreated()
{
    setLoading(true);
}

void LoginWebViewAdapter::loadStarted()
{
    setLoading(true);
}

void LoginWebViewAdapter::progressChanged(int percent)
{
    if (percent >= 100)
        setLoading(false);
}

void LoginWebViewAdapter::navigationRequested(const QString &url, const QVariantList &cookies)
{
    // The session counts its check and ends it with itself.
    if (m_session)
        m_session->navigationRequested(url, cookiePairs(cookies));
}

void LoginWebViewAdapter::loadFinished(const QString &url, const QVariantList &cookies)
{
    if (m_session)
        m_session->loadFinished(url, cookiePairs(cookies));
}

void LoginWebViewAdapter::offerCertificateThrough(WebSession *session) const
{
    if (!session || !m_session)
        return;
    std::optional<WebSiteCredentials::Certificate> offered;
    if (m_certificate)
        offered = WebSiteCredentials::Certificate{m_certificate->path.value_or(QString()),
                                                  m_certificate->password.value_or(QString())};
    session->useSignInSite(QUrl(m_session->accountBaseUrl()), std::move(offered));
}

void LoginWebViewAdapter::back()
{
    if (!m_services)
        return;
    if (m_isApiService)
        m_services->navigator.replace(QStringLiteral("accountList"), {{QStringLiteral("showBackButton"), false}});
    else
        m_services->navigator.pop();
}

void LoginWebViewAdapter::finished(WebLoginSession::Outcome outcome, const QString &detail)
{
    if (!m_session->isCloud())
        setLoading(false);
    if (outcome == WebLoginSession::Outcome::Stored) {
        // Signed in: the greeting takes the place of every screen, this page included.
        LoginCommonFunctions::handleMainNavigation(m_services->navigator, {detail, false, false});
    } else if (outcome == WebLoginSession::Outcome::Customer) {
        CommonFunctions::switchToVantryDialog(m_services->navigator, m_services->urls, detail);
    } else if (outcome == WebLoginSession::Outcome::Failed && !detail.isEmpty()) {
        m_tasks.run(m_services->dialogs.alertDialog(QStringLiteral("Alert"), detail, DialogButtons{QString(), QStringLiteral("ok")}),
                    [](Dialogs::Answer) {});
    }
}

void LoginWebViewAdapter::setLoading(bool loading)
{
    if (m_loading != loading) {
        m_loading = loading;
        Q_EMIT changed();
    }
}

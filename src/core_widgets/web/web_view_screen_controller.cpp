/*
 * Decides what a full-page web view loads and which scripts it runs, answering the view's reports
 * with the load and runScripts signals. viewCreated has to come first: before it, and after
 * detach, the other reports request no load and no script. When the wanted page is the Tempo token
 * page, each stopped load also checks the cookies and steers between the login page and that page.
 */
#include "core_widgets/web/web_view_screen_controller.h"

#include <QUrlQuery>

WebViewScreenController::WebViewScreenController(QObject *parent)
    : QObject(parent)
{
}

QString WebViewScreenController::cookiesToString(const QList<QNetworkCookie> &cookies)
{
    // Each cookie ends with "; ", the last one too: a=1 and b=2 give "a=1; b=2; ".
    QString text;
    for (const QNetworkCookie &cookie : cookies)
        text += QString::fromUtf8(cookie.name()) + QLatin1Char('=') + QString::fromUtf8(cookie.value()) +
                QStringLiteral("; ");
    return text;
}

QUrl WebViewScreenController::loginContinuingTo(const QUrl &loginUrl, const QString &url)
{
    QUrl target = loginUrl;
    // Encoded whole, so the page address's own "#" and "&" stay inside the value.
    target.setQuery(QStringLiteral("continue=") + QString::fromLatin1(QUrl::toPercentEncoding(url)),
                    QUrl::StrictMode);
    return target;
}

void WebViewScreenController::viewCreated()
{
    // Set before the signal, so a report that arrives while the load request is being handled
    // already finds a view.
    m_hasView = true;
    Q_EMIT load(QUrl(m_url), m_withAuthHeader);
    setLoading(true);
}

void WebViewScreenController::loadStarted()
{
    setLoading(true);
}

void WebViewScreenController::progressChanged(int percent)
{
    // Runs the hiding scripts while the page is still loading, at exactly these values; 60 runs
    // none. loadStopped runs them again at the end.
    if (percent == 50 || percent == 80 || percent == 100)
        hideElements();
}

void WebViewScreenController::loadStopped(const QUrl &stoppedUrl, const QString &cookieText)
{
    hideElements();
    setLoading(false);
    if (!m_url.contains(QLatin1String(kTempoTokenPage)))
        return;
    m_cookieText = cookieText;
    // Both texts must occur in the cookie text; one alone counts as signed out.
    const bool signedIn =
        m_cookieText.contains(QLatin1String("atlassian.xsrf.token")) && m_cookieText.contains(QLatin1String("_lin"));
    const QString stopped = stoppedUrl.toString();
    if (!m_hasView)
        return;
    // Signed out and away from the login page leads to the login; signed in but elsewhere leads
    // back to the wanted page. Signed out on the login page, or signed in on the wanted page,
    // requests nothing, which ends the chain of loads and leaves the user time to sign in.
    if (!signedIn && !stopped.contains(m_loginUrl.toString()))
        Q_EMIT load(loginContinuingTo(m_loginUrl, m_url), false);
    else if (signedIn && stopped != m_url)
        Q_EMIT load(QUrl(m_url), false);
}

void WebViewScreenController::sideMenuPressed()
{
    if (!m_hasView)
        return;
    // The script is chosen by the state before the press, so the flag may flip only after this
    // choice.
    const QString script = m_sideMenuShown
        ? QStringLiteral("document.getElementById('main').style.marginLeft = 0;"
                         "document.getElementsByClassName('ia-splitter-left')[0].style.display = 'none';")
        : QStringLiteral("document.getElementById('main').style.marginLeft = '285px';"
                         "document.getElementsByClassName('ia-splitter-left')[0].style.display = 'block';");
    Q_EMIT runScripts({script});
    m_sideMenuShown = !m_sideMenuShown;
    Q_EMIT changed();
}

void WebViewScreenController::refresh(const QUrl &currentUrl)
{
    if (m_hasView)
        Q_EMIT load(currentUrl, false);
}

void WebViewScreenController::detach()
{
    m_hasView = false;
}

void WebViewScreenController::hideElements()
{
    if (m_hasView && !m_scripts.isEmpty())
        Q_EMIT runScripts(m_scripts);
}

void WebViewScreenController::setLoading(bool loading)
{
    // The one changed signal also serves showsSideMenuButton, which depends on the loading state,
    // so a flip here updates the button too.
    if (m_loading != loading) {
        m_loading = loading;
        Q_EMIT changed();
    }
}

void WebViewScreenController::setUrl(const QString &url)
{
    if (m_url != url) {
        m_url = url;
        Q_EMIT changed();
    }
}

void WebViewScreenController::setElementsToHideList(const QStringList &scripts)
{
    if (m_scripts != scripts) {
        m_scripts = scripts;
        Q_EMIT changed();
    }
}

void WebViewScreenController::setIsDocumentation(bool documentation)
{
    if (m_documentation != documentation) {
        m_documentation = documentation;
        Q_EMIT changed();
    }
}

void WebViewScreenController::setAtlassianLoginUrl(const QUrl &url)
{
    if (m_loginUrl != url) {
        m_loginUrl = url;
        Q_EMIT changed();
    }
}

void WebViewScreenController::setWithAuthHeader(bool with)
{
    if (m_withAuthHeader != with) {
        m_withAuthHeader = with;
        Q_EMIT changed();
    }
}

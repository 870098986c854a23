/*
 * Decides which address the page view loads, in which form (phone or desktop), and which
 * navigations stay inside it. After start has accepted an address of the account's own site, it
 * reads the stored form and schedules applyViewMode, which sets the cookie, sends scripts and asks
 * for the load. An empty m_pageUrl means there is no page, and switching the form or going home
 * then does nothing. Addresses of the own site pass through route, which can open an app screen in
 * their place.
 */
#include "screens/dashboard_screen/dashboard_web_view_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core_widgets/web/web_view_widget_controller.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "platform/share_service.h"
#include "platform/url_opener.h"
#include "screens/dashboard_screen/dashboard_links.h"
#include "screens/dashboard_screen/dashboard_page_scripts.h"
#include "screens/dashboard_screen/dashboard_screen_services.h"

#include <QDir>
#include <QNetworkCookie>
#include <QQmlEngine>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The longest file name (in bytes) Linux file systems take.
constexpr qsizetype kFileNameMax = 255;

// The stored form; a store that cannot be read counts as the desktop form.
QCoro::Task<bool> storedMobileView(SharedPreferenceWrapper &preferences)
{
    try {
        co_return co_await preferences.getDashboardViewMode();
    } catch (const std::exception &) {
        co_return false;
    }
}

QCoro::Task<> storeMobileView(SharedPreferenceWrapper &preferences, bool mobile)
{
    // A failed write is dropped, because toggleViewMode switches the form without waiting for the
    // store.
    try {
        co_await preferences.setDashboardViewMode(mobile);
    } catch (const std::exception &) {
    }
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"https" || url.scheme() == u"http");
}

QVariantMap entry(const char *key, const char *fallback, const char *icon, bool enabled)
{
    return {{QStringLiteral("key"), QLatin1String(key)},
            {QStringLiteral("fallback"), QLatin1String(fallback)},
            {QStringLiteral("icon"), QLatin1String(icon)},
            {QStringLiteral("enabled"), enabled}};
}

} // namespace

DashboardWebViewController::DashboardWebViewController(QObject *parent)
    : QObject(parent)
    , m_scripts(dashboard_page_scripts::pageScripts())
{
}

DashboardWebViewController::DashboardWebViewController(DashboardScreenServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_scripts(dashboard_page_scripts::pageScripts())
{
}

void DashboardWebViewController::componentComplete()
{
    // Services given through the constructor take precedence over the engine's.
    if (!m_services) {
        if (QQmlEngine *engine = qmlEngine(this))
            m_services = scopeOf(engine).get<DashboardScreenServices>().get();
    }
    start();
}

void DashboardWebViewController::start()
{
    if (!m_services)
        return;
    m_services->analytics.logEvent(AnalyticsEventKey::dashboardWebViewPage);
    m_cloud = m_services->isCloud();
    const QString start = startUrlFor(m_viewUrl, m_services->baseUrl(), m_cloud);
    const QUrl url(start);
    // Only the account's own site is shown signed in; another site's page opens outside.
    if (dashboard_links::isOwnSite(url, m_services->sites())) {
        m_pageUrl = start;
    } else if (isWebAddress(url)) {
        m_services->urls.open(url);
    }
    Q_EMIT changed();
    if (m_pageUrl.isEmpty())
        return;
    // The stored form arrives asynchronously, and only then is the first application scheduled.
    // Its handle is kept in m_apply so that toggleViewMode can cancel it; otherwise the page would
    // be loaded a second time.
    m_tasks.run(storedMobileView(m_services->preferences), [this](bool mobile) {
        if (m_mobile != mobile) {
            m_mobile = mobile;
            Q_EMIT changed();
        }
        m_apply = m_services->clock.schedule(kApplyDelayMs, this, [this] { applyViewMode(); });
    });
}

// On the cloud viewUrl is joined to the base URL as it is, with no slash added or removed, so it
// has to bring its own. Elsewhere it is taken as the whole address.
QString DashboardWebViewController::startUrlFor(const QString &viewUrl, const QString &baseUrl, bool cloud)
{
    return cloud ? baseUrl + viewUrl : viewUrl;
}

QString DashboardWebViewController::pdfNameFor(const QString &address)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    // Only the text after the last slash is used, query included: an address ending in
    // "/view?id=7" becomes "view_id_7.pdf".
    QString name = address.section(QLatin1Char('/'), -1);
    name.replace(unsafe, QStringLiteral("_"));
    // One byte a character now; a longer name than the file system takes would write no file.
    const QString extension = QStringLiteral(".pdf");
    // The extension takes 4 of the 255 bytes, so at most 251 characters of the name are kept.
    return name.left(kFileNameMax - extension.size()) + extension;
}

void DashboardWebViewController::pageCreated()
{
    // Until this flag is set applyViewMode returns without sending a signal.
    m_pageCreated = true;
}

void DashboardWebViewController::toggleViewMode()
{
    if (!m_services || m_pageUrl.isEmpty())
        return;
    m_mobile = !m_mobile;
    Q_EMIT changed();
    m_tasks.run(storeMobileView(m_services->preferences, m_mobile), [] {});
    // A switch before the first application replaces it.
    m_apply.cancel();
    applyViewMode();
}

// The order matters: the desktop switch is clicked in the page still shown, the cookies are handed
// over next, and loadPage comes last so that the load can use the chosen form.
void DashboardWebViewController::applyViewMode()
{
    if (!m_pageCreated || m_pageUrl.isEmpty())
        return;
    if (!m_mobile)
        Q_EMIT runScript(dashboard_page_scripts::clickDesktopSwitch());
    // The form's cookie for the page's host, beside the cookies the other form's profile holds for it.
    const QUrl page(m_pageUrl);
    QList<QNetworkCookie> cookies = m_services->web.cookiesFor(page);
    // The cookie says whether the desktop form is wanted, hence the inversion: mobile gives false,
    // desktop gives true.
    const QByteArray value = m_mobile ? "false" : "true";
    const auto found = std::find_if(cookies.begin(), cookies.end(),
                                    [](const QNetworkCookie &cookie) { return cookie.name() == switchCookie.toLatin1(); });
    if (found != cookies.end()) {
        // A cookie already there keeps its domain and path and changes only its value; a new one
        // with another domain or path could end up beside it.
        found->setValue(value);
    } else {
        QNetworkCookie cookie(switchCookie.toLatin1(), value);
        cookie.setDomain(page.host());
        cookie.setPath(QStringLiteral("/"));
        cookies << cookie;
    }
    const QString agent = QLatin1String(m_mobile ? WebViewWidgetController::kPhoneAgent : WebViewWidgetController::kDesktopAgent);
    m_services->web.setCookies(agent, cookies, page);
    if (m_cloud)
        Q_EMIT runScript(dashboard_page_scripts::layout(m_mobile));
    Q_EMIT loadPage();
}

// True means an app screen was pushed and the page should not follow the address; false leaves the
// address to the page.
bool DashboardWebViewController::route(const QUrl &url)
{
    if (!m_services)
        return false;
    const std::optional<LinkScreen> screen = dashboard_links::checkIfIssueOrJQLAndNavigate(
        m_title, url.toString(QUrl::FullyEncoded), m_services->sites(), m_services->navigator.isDesktopOrTablet());
    if (!screen)
        return false;
    // Noted before the push, so that pageAddressChanged can skip this address once and not push
    // the same screen again.
    m_routed = url.toString(QUrl::FullyEncoded);
    m_services->navigator.push(screen->screen, screen->arguments);
    return true;
}

// Frames inside the page are left alone. An address of the own site is allowed unless route takes
// it over. For other sites the click decides: a redirect goes on in the page, while a clicked link
// is refused here.
bool DashboardWebViewController::allowNavigation(const QUrl &url, bool linkClicked, bool mainFrame)
{
    if (!m_services || !mainFrame)
        return true;
    if (dashboard_links::isOwnSite(url, m_services->sites()))
        return !route(url);
    if (!linkClicked)
        return true;
    // A link to another site leaves the signed-in page for the desktop's browser; other schemes go nowhere.
    if (isWebAddress(url))
        m_services->urls.open(url);
    return false;
}

// A page script can change the address through the history API without a navigation request, so
// issue and search addresses are checked here as well.
void DashboardWebViewController::pageAddressChanged(const QUrl &url)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    // The note is cleared after one match, so a later visit to the same address is routed again.
    if (address == m_routed) {
        m_routed.clear();
        return;
    }
    route(url);
}

void DashboardWebViewController::back()
{
    if (!m_services)
        return;
    // With a single entry there is no screen underneath to return to, so the dashboard list
    // replaces the home content.
    if (m_services->navigator.entries().size() > 1)
        m_services->navigator.pop();
    else
        m_services->showDashboardList();
}

void DashboardWebViewController::openHomeSheet()
{
    if (m_services)
        m_services->showHomeSheet();
}

void DashboardWebViewController::goHome()
{
    if (!m_pageUrl.isEmpty())
        Q_EMIT reloadStart();
}

QString DashboardWebViewController::switchTooltip() const
{
    return m_mobile ? QStringLiteral("Switch to Desktop View") : QStringLiteral("Switch to Mobile View");
}

// In a right to left layout only the arrow icons swap; the keys, and so the actions in choose,
// stay the same.
QVariantList DashboardWebViewController::moreEntries(bool canGoBack, bool canGoForward, bool rightToLeft) const
{
    return {
        entry("goBack", "Go back", rightToLeft ? "forward" : "back", canGoBack),
        entry("goForward", "Go forward", rightToLeft ? "back" : "forward", canGoForward),
        entry("generateQrCode", "Generate Qr Code", "qrCode", true),
        entry("shareVia", "Share via ..", "share", true),
        entry("shareAsPdf", "Share as pdf", "share", true),
    };
}

void DashboardWebViewController::choose(const QString &key, bool shownEnabled, const QUrl &currentUrl)
{
    if (!m_services || !shownEnabled)
        return;
    // While the view has no current address, the start address is shared instead.
    const QString address = currentUrl.isEmpty() ? m_pageUrl : currentUrl.toString();
    if (key == u"goBack")
        Q_EMIT goBack();
    else if (key == u"goForward")
        Q_EMIT goForward();
    else if (key == u"generateQrCode")
        m_services->navigator.push(QStringLiteral("qrCode"), {{QStringLiteral("link"), address}, {QStringLiteral("name"), m_title}});
    else if (key == u"shareVia")
        m_services->share.shareText(address);
    else if (key == u"shareAsPdf") {
        // No folder of the app's own to write to: better no PDF than one in the working folder.
        if (const QString folder = m_services->temporaryFolder(); !folder.isEmpty())
            Q_EMIT printPdf(QDir(folder).filePath(pdfNameFor(address)));
    }
}

// Second half of "shareAsPdf": choose only asks for the file through printPdf, and the file is
// shared once it has been written. After a failed write nothing is shared.
void DashboardWebViewController::pdfWritten(const QString &path, bool written)
{
    if (m_services && written)
        m_services->shareFile(path);
}

void DashboardWebViewController::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT changed();
}

// The address is resolved in start; setting it later emits changed but leaves m_pageUrl, and so
// the page, as it is.
void DashboardWebViewController::setViewUrl(const QString &viewUrl)
{
    if (m_viewUrl == viewUrl)
        return;
    m_viewUrl = viewUrl;
    Q_EMIT changed();
}

/*
 * Backs the desktop view's QML page: records the page as the account's home item when it opens,
 * then supplies hiding scripts, the back decision, menu rows and sharing. Services come from the
 * constructor or, for an object made in QML, from the engine's scope on completion. The address
 * set as url is shared state: it is stored as the item's key, marks the start page for backCloses,
 * and is what share falls back to.
 */
#include "screens/desktop_view/desktop_view_controller.h"

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "platform/share_service.h"
#include "screens/desktop_view/desktop_view_services.h"

#include <QQmlEngine>

DesktopViewController::DesktopViewController(QObject *parent)
    : QObject(parent)
{
}

DesktopViewController::DesktopViewController(DesktopViewServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void DesktopViewController::componentComplete()
{
    // Services given to the constructor are kept. With no engine either, the pointer stays null
    // and opened() does nothing.
    if (!m_services) {
        if (QQmlEngine *engine = qmlEngine(this))
            m_services = scopeOf(engine).get<DesktopViewServices>().get();
    }
    // QML has assigned title and url by now, so the stored item gets their values; in the
    // constructor both would still be empty.
    opened();
}

void DesktopViewController::opened()
{
    if (!m_services)
        return;
    if (const std::optional<qint64> account = m_services->activeAccountId()) {
        HomePageItem item;
        item.userId = *account;
        item.homePageId = QStringLiteral("SingleDashboard");
        item.homePageKey = m_url;
        item.homePageTitle = m_title;
        // The page opens whatever the store does; the write ends also after the screen.
        m_tasks.run(m_services->setHomePageSelection(std::move(item)), [] {});
    }
    // Outside the account check, so the cookies are set even when nobody is signed in.
    m_services->web.setSystemCookies(m_services->clock.nowMs());
}

QStringList DesktopViewController::hideScripts()
{
    const auto hideId = [](const char *id) {
        return QStringLiteral("document.getElementById('%1').style.display = 'none';").arg(QLatin1String(id));
    };
    // Only the first match is hidden. Several names in one string must all be on the same element,
    // so "dashboard-tabs tabs vertical" is narrower than "dashboard-tabs".
    const auto hideFirstOfClass = [](const char *classes) {
        return QStringLiteral("document.getElementsByClassName('%1')[0].style.display = 'none';")
            .arg(QLatin1String(classes));
    };
    return {
        QStringLiteral("window.alert=function(){};"),
        hideId("aui-flag-container"),
        hideId("footer"),
        hideId("header"),
        hideId("navigation-app"),
        hideFirstOfClass("aui-page-header-inner"),
        hideFirstOfClass("dashboard-tabs"),
        hideId("ak-jira-navigation"),
        QStringLiteral("document.getElementById('dashboard-content').style.marginLeft = 0;"),
        QStringLiteral("document.getElementsByTagName('header')[0].style.display = 'none';"),
        hideFirstOfClass("sc-cqCuEk"),
        hideFirstOfClass("bJnnWo"),
        hideFirstOfClass("dashboard-tabs tabs vertical"),
    };
}

bool DesktopViewController::backCloses(bool ready, bool canGoBack, const QUrl &current) const
{
    if (!ready || !canGoBack)
        return true;
    // Slashes at the end of the path are ignored, so /a/ and /a count as the same page; a
    // different query still counts as having moved away.
    return current.adjusted(QUrl::StripTrailingSlash) == QUrl(m_url).adjusted(QUrl::StripTrailingSlash);
}

QVariantList DesktopViewController::menuEntries(bool canGoBack, bool canGoForward) const
{
    const auto entry = [](const char *key, const char *fallback, const char *colorKey) {
        return QVariantMap{{QStringLiteral("key"), QLatin1String(key)},
                           {QStringLiteral("fallback"), QLatin1String(fallback)},
                           {QStringLiteral("colorKey"), QLatin1String(colorKey)}};
    };
    // A step the page can't take keeps its row and only changes colour.
    return {
        entry("goBack", "Go back", canGoBack ? "PrimaryColor" : "BreachedSlaText"),
        entry("goForward", "Go forward", canGoForward ? "PrimaryColor" : "BreachedSlaText"),
        entry("shareVia", "Share via ..", "PrimaryColor"),
    };
}

void DesktopViewController::share(const QUrl &address) const
{
    if (m_services)
        m_services->share.shareText(address.isEmpty() ? m_url : address.toString());
}

void DesktopViewController::setTitle(const QString &title)
{
    // Setting an equal value emits nothing, which matters because title and url share one changed
    // signal.
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT changed();
}

void DesktopViewController::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    Q_EMIT changed();
}

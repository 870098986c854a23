#pragma once

#include "core_widgets/web_engine/web_engine_services.h"
#include "network/app_service/api_service.h"
#include "network/common/auth_headers.h"
#include "qml/app_flow_test.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace dashboards_app {

// The web engine shares its graphics context with the application's, so it
// is set up before the test binary makes its application object.
inline const bool engineReady = [] {
    QtWebEngineQuick::initialize();
    return true;
}();

/// The web profiles the app's start makes, for the signed-in account's own site.
inline void registerWebProfiles(AppScope &scope)
{
    AppServices &app = *scope.app;
    scope.services.registerSingleton<WebEngineServices>(std::make_shared<WebEngineServices>([&app] {
        WebSiteCredentials credentials;
        if (!app.session.currentUser)
            return credentials;
        credentials.account = QString::number(app.session.currentUser->userId.value_or(0));
        credentials.sites = {QUrl(app.session.currentUser->baseUrl.value_or(QString()))};
        credentials.headers = AuthHeaders::createAuthHeader(app.api().currentAccount());
        credentials.isCloud = app.session.currentUser->isCloud;
        return credentials;
    }));
}

} // namespace dashboards_app

/// The real app on the fake site with the web profiles of its start, and the
/// dashboard page of the shown web view.
template<class Flow>
class DashboardsApp : public Flow
{
protected:
    void prepare() override
    {
        Flow::prepare();
        dashboards_app::registerWebProfiles(*this->scope);
    }

    QObject *webPage() const { return this->shownItem(QStringLiteral("webPage")); }
    QString pageTitle() const { return webPage() ? webPage()->property("title").toString() : QString(); }
    /// The page has loaded and its title (the fake's page names its form) ends with `suffix`.
    bool pageShows(const QString &suffix) const
    {
        return webPage() && !webPage()->property("loading").toBool() && pageTitle().endsWith(suffix);
    }
};

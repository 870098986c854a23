#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class AnalyticsManager;
class Clock;
class Navigator;
class SharedPreferenceWrapper;
class ShareService;
class UrlOpener;
class WebEngineServices;

/// What the dashboard web view works with.
struct DashboardScreenServices
{
    Navigator &navigator;
    WebEngineServices &web;
    SharedPreferenceWrapper &preferences;
    AnalyticsManager &analytics;
    Clock &clock;
    ShareService &share;
    /// Opens addresses of other sites outside the app.
    UrlOpener &urls;
    /// The active account's base URL; the empty text while nobody is signed in.
    std::function<QString()> baseUrl;
    /// The active account's addresses (base URL and custom domain).
    std::function<QList<QUrl>()> sites;
    std::function<bool()> isCloud;
    /// Hands a written file to the system (the share sheet, on the desktop the file's application).
    std::function<void(const QString &path)> shareFile;
    /// The folder written files go to before they are shared.
    std::function<QString()> temporaryFolder;
    /// Shows the dashboard list as the home shell's content.
    std::function<void()> showDashboardList;
    std::function<void()> showHomeSheet;
};

#pragma once

#include "core/bloc/owned_tasks.h"
#include "core/clock/clock.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct DashboardScreenServices;

/// The rules of one dashboard shown as Jira's page: its start address, the
/// desktop or mobile form (stored per account, applied 300 ms after the view
/// opens and at each switch), which navigations stay in the page and which
/// open the app's own screens or leave for another app, and the more sheet.
class DashboardWebViewController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString viewUrl READ viewUrl WRITE setViewUrl NOTIFY changed)
    /// Empty when the page is not the account's own: then it opened outside the app.
    Q_PROPERTY(QString pageUrl READ pageUrl NOTIFY changed)
    Q_PROPERTY(bool mobileView READ mobileView NOTIFY changed)
    Q_PROPERTY(QString switchTooltip READ switchTooltip NOTIFY changed)
    Q_PROPERTY(QStringList scripts READ scripts CONSTANT)

public:
    static constexpr int kApplyDelayMs = 300;
    static inline const QString switchCookie = QStringLiteral("jira.mobile.desktop.switch");

    explicit DashboardWebViewController(QObject *parent = nullptr);
    explicit DashboardWebViewController(DashboardScreenServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    /// The view is open: logs its page, works out the start address and reads the stored form.
    void start();

    /// The start address: on Cloud the base URL followed by the view address, else the view address.
    static QString startUrlFor(const QString &viewUrl, const QString &baseUrl, bool cloud);
    /// The PDF's file name for a page address: its last "/"-separated part,
    /// with only letters, digits, ".", "-" and "_", cut so that with ".pdf" it
    /// is at most 255 bytes long.
    static QString pdfNameFor(const QString &address);

    /// The embedded page exists: the form can be applied to it.
    Q_INVOKABLE void pageCreated();
    /// The toolbar's switch between the desktop and the mobile form.
    Q_INVOKABLE void toggleViewMode();
    /// Whether the page may go on to `url`. The account's issue, JQL and project
    /// links open the app's screens instead; a click to another site opens it outside.
    Q_INVOKABLE bool allowNavigation(const QUrl &url, bool linkClicked, bool mainFrame);
    /// The page moved to `url` on its own (a page that changes its address without loading).
    Q_INVOKABLE void pageAddressChanged(const QUrl &url);
    /// The title bar's back: the previous page, or the dashboard list as the home content.
    Q_INVOKABLE void back();
    Q_INVOKABLE void openHomeSheet();
    /// The home button: the start page again.
    Q_INVOKABLE void goHome();
    /// The more sheet's rows: "key", "fallback", "icon", "enabled".
    Q_INVOKABLE QVariantList moreEntries(bool canGoBack, bool canGoForward, bool rightToLeft) const;
    /// A row of the more sheet, for the page at `currentUrl`; a row shown greyed only closes
    /// the sheet, even if the page could take its step by now.
    Q_INVOKABLE void choose(const QString &key, bool shownEnabled, const QUrl &currentUrl);
    /// The page's PDF has been written (or not) to `path`.
    Q_INVOKABLE void pdfWritten(const QString &path, bool written);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString viewUrl() const { return m_viewUrl; }
    void setViewUrl(const QString &viewUrl);
    QString pageUrl() const { return m_pageUrl; }
    bool mobileView() const { return m_mobile; }
    QString switchTooltip() const;
    QStringList scripts() const { return m_scripts; }

Q_SIGNALS:
    void changed();
    void runScript(const QString &script);
    /// Load the start address; on Data Center with the account's header.
    void loadPage();
    /// The home button: stop, then load the start address without added headers.
    void reloadStart();
    void goBack();
    void goForward();
    void printPdf(const QString &path);

private:
    void applyViewMode();
    /// Pushes the app's screen for an own-site link; false when it has none.
    bool route(const QUrl &url);

    DashboardScreenServices *m_services = nullptr;
    QString m_title;
    QString m_viewUrl;
    QString m_pageUrl;
    bool m_cloud = false;
    bool m_mobile = false;
    bool m_pageCreated = false;
    QStringList m_scripts;
    /// The last address a navigation opened a screen for; the address change that follows it opens nothing more.
    QString m_routed;
    ScheduledCall m_apply;
    OwnedTasks m_tasks;
};

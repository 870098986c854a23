#pragma once

#include "core/clock/clock.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The rules of the embedded web view: its browser identity, when its
/// owner's scripts run, the progress bar, and the hand-over of page
/// addresses to the app's own screens.
class WebViewWidgetController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QStringList scripts READ scripts WRITE setScripts NOTIFY changed)
    Q_PROPERTY(bool isMobileView READ isMobileView WRITE setIsMobileView NOTIFY changed)
    Q_PROPERTY(bool handleJiraLinks READ handleJiraLinks WRITE setHandleJiraLinks NOTIFY changed)
    Q_PROPERTY(QString userAgent READ userAgent NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)

public:
    static constexpr auto kPhoneAgent = "Mozilla/5.0 (iPhone; CPU iPhone OS 14_7_1 like Mac OS X) "
                                        "AppleWebKit/605.1.15 (KHTML, like Gecko) Version/14.1.2 Mobile/15E148 "
                                        "Safari/604.1";
    static constexpr auto kDesktopAgent = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 "
                                          "(KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";

    /// The view finds the clock in its engine's scope.
    explicit WebViewWidgetController(QObject *parent = nullptr);
    explicit WebViewWidgetController(Clock &clock, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void viewCreated();
    Q_INVOKABLE void loadStarted();
    Q_INVOKABLE void progressChanged(int percent);
    Q_INVOKABLE void loadStopped();
    /// An address entered the page history.
    Q_INVOKABLE void historyUpdated(const QUrl &url);

    QStringList scripts() const { return m_scripts; }
    void setScripts(const QStringList &scripts);
    bool isMobileView() const { return m_mobile; }
    void setIsMobileView(bool mobile);
    bool handleJiraLinks() const { return m_handleLinks; }
    void setHandleJiraLinks(bool handle);
    QString userAgent() const { return QLatin1String(m_mobile ? kPhoneAgent : kDesktopAgent); }
    bool isLoading() const { return m_loading; }
    double progress() const { return m_progress; }
    bool showsProgress() const { return m_loading && m_progress < 1.0; }

Q_SIGNALS:
    void changed();
    /// Start each script in the page, in order, without waiting for them.
    void runScripts(const QStringList &scripts);
    /// Load the page; the first load may carry the account's header on its own site.
    void load(bool withHeaders);
    /// A page address for the app's Jira link handling.
    void jiraLink(const QUrl &url);

private:
    void startScripts();
    void setState(bool loading, double progress);

    Clock *m_clock = nullptr;
    ScheduledCall m_afterStop;
    QStringList m_scripts;
    bool m_mobile = true;
    bool m_handleLinks = false;
    bool m_loading = false;
    double m_progress = 0;
};

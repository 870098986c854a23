#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

struct SettingsViewServices;

/// The app settings page: whether resolved issues are shown (the account's)
/// and whether issue details show relative dates (every account's). A box
/// stays off while its value is being stored, so that what it shows is what
/// was stored.
class HomePageSettingsController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// Set when the page stands in the settings tab's detail pane.
    Q_PROPERTY(bool isTablet MEMBER m_isTablet NOTIFY changed)
    Q_PROPERTY(bool showResolvedIssues READ showResolvedIssues NOTIFY changed)
    Q_PROPERTY(bool useHumanDates READ useHumanDates NOTIFY changed)
    /// Both values have been read; the boxes take taps from then on.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool storingResolved READ storingResolved NOTIFY changed)
    Q_PROPERTY(bool storingHumanDates READ storingHumanDates NOTIFY changed)
public:
    explicit HomePageSettingsController(QObject *parent = nullptr);
    HomePageSettingsController(SettingsViewServices &services, bool isTablet, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override;

    bool showResolvedIssues() const { return m_showResolvedIssues; }
    bool useHumanDates() const { return m_useHumanDates; }
    bool loaded() const { return m_loaded; }
    bool storingResolved() const { return m_storingResolved; }
    bool storingHumanDates() const { return m_storingHumanDates; }
    int runningCount() const { return m_tasks.runningCount(); }

    /// Stores the opposite of the shown value, then shows it.
    Q_INVOKABLE void toggleResolvedIssues();
    Q_INVOKABLE void toggleHumanDates();
    /// The back arrow: the home shell reads its home page again; the pane
    /// empties on a tablet, else the shell comes back on its Settings page.
    Q_INVOKABLE void back();
    /// The system's back gesture: the shell on its Settings page in any layout.
    Q_INVOKABLE void systemBack();

Q_SIGNALS:
    void changed();

private:
    void read();
    void backToShell();

    SettingsViewServices *m_services = nullptr;
    bool m_isTablet = false;
    bool m_showResolvedIssues = false;
    bool m_useHumanDates = false;
    bool m_loaded = false;
    bool m_storingResolved = false;
    bool m_storingHumanDates = false;
    OwnedTasks m_tasks;
};

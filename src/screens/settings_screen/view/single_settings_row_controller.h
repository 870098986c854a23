#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

struct SettingsServices;

/// The state of one settings row's switch: the push-notification switch
/// (the stored registration flag, busy while its request runs) or the
/// shake-to-send-feedback switch (the stored flag of the active account).
class SingleSettingsRowController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// Which switch the row carries; read when the row is built.
    Q_PROPERTY(bool notificationSwitch READ notificationSwitch WRITE setNotificationSwitch NOTIFY changed)
    Q_PROPERTY(bool shakeSwitch READ shakeSwitch WRITE setShakeSwitch NOTIFY changed)
    /// The notification switch's value once read.
    Q_PROPERTY(bool registrationLoaded READ registrationLoaded NOTIFY changed)
    Q_PROPERTY(bool registered READ registered NOTIFY changed)
    /// A switching request runs; the switch gives way to a progress ring.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /// The shake switch's value once read.
    Q_PROPERTY(bool shakeLoaded READ shakeLoaded NOTIFY changed)
    Q_PROPERTY(bool shakeOn READ shakeOn NOTIFY changed)
    /// The shake flag could not be read: the row shows no switch.
    Q_PROPERTY(bool shakeReadFailed READ shakeReadFailed NOTIFY changed)
public:
    /// For QML: the services come from the engine's scope once the row is built.
    explicit SingleSettingsRowController(QObject *parent = nullptr);
    SingleSettingsRowController(SettingsServices &services, bool notificationSwitch, bool shakeSwitch,
                                QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    bool notificationSwitch() const { return m_notificationSwitch; }
    void setNotificationSwitch(bool on);
    bool shakeSwitch() const { return m_shakeSwitch; }
    void setShakeSwitch(bool on);
    bool registrationLoaded() const { return m_registrationLoaded; }
    bool registered() const { return m_registered; }
    bool busy() const { return m_busy; }
    bool shakeLoaded() const { return m_shakeLoaded; }
    bool shakeOn() const { return m_shakeOn; }
    bool shakeReadFailed() const { return m_shakeReadFailed; }

    /// The user turned push notifications on or off: the brand's cloud
    /// backend for a Cloud account, the server add-on otherwise. Whatever the
    /// request's outcome the chosen value is stored and shown.
    Q_INVOKABLE void switchNotifications(bool on);
    /// The user turned shake feedback on or off: stored for the active account.
    Q_INVOKABLE void switchShake(bool on);
    /// Reads and switches not ended yet.
    int runningCount() const { return m_tasks.runningCount(); }

Q_SIGNALS:
    void changed();

private:
    void start(SettingsServices &services);

    SettingsServices *m_services = nullptr;
    bool m_notificationSwitch = false;
    bool m_shakeSwitch = false;
    bool m_registrationLoaded = false;
    bool m_registered = false;
    bool m_busy = false;
    bool m_shakeLoaded = false;
    bool m_shakeOn = true;
    bool m_shakeReadFailed = false;
    OwnedTasks m_tasks;
};

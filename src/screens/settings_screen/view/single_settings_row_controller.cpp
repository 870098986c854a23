#include "screens/settings_screen/view/single_settings_row_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "screens/settings_screen/services/settings_services.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>

#include <exception>

Q_LOGGING_CATEGORY(lcSettingsRow, "trelliq.settings.row")

namespace {

const QString kSettingsRowCaller = QStringLiteral("SingleSettingsRow");

// The request's failure is reported by the request layer; the switch goes on.
template<typename T>
QCoro::Task<> settingsRowSettled(QCoro::Task<T> request)
{
    try {
        co_await std::move(request);
    } catch (const std::exception &error) {
        qCWarning(lcSettingsRow) << "switching push notifications failed:" << error.what();
    }
}

} // namespace

SingleSettingsRowController::SingleSettingsRowController(QObject *parent)
    : QObject(parent)
{
}

SingleSettingsRowController::SingleSettingsRowController(SettingsServices &services, bool notificationSwitch,
                                                         bool shakeSwitch, QObject *parent)
    : QObject(parent)
    , m_notificationSwitch(notificationSwitch)
    , m_shakeSwitch(shakeSwitch)
{
    start(services);
}

void SingleSettingsRowController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<SettingsServices>());
}

void SingleSettingsRowController::setNotificationSwitch(bool on)
{
    if (m_notificationSwitch == on)
        return;
    m_notificationSwitch = on;
    Q_EMIT changed();
}

void SingleSettingsRowController::setShakeSwitch(bool on)
{
    if (m_shakeSwitch == on)
        return;
    m_shakeSwitch = on;
    Q_EMIT changed();
}

void SingleSettingsRowController::start(SettingsServices &services)
{
    m_services = &services;
    [[maybe_unused]] QCoro::Task<> loading = load();
}

QCoro::Task<> SingleSettingsRowController::load()
{
    const QPointer<SingleSettingsRowController> alive(this);
    SharedPreferenceWrapper &preferences = m_services->preferences;
    if (m_notificationSwitch) {
        // Unreadable (no account): the switch shows the remembered value, off.
        try {
            const bool registered = co_await preferences.getRegistrationToPush();
            if (alive)
                m_registered = registered;
        } catch (const std::exception &error) {
            qCDebug(lcSettingsRow) << "the push registration flag could not be read:" << error.what();
        }
        if (!alive)
            co_return;
        m_registrationLoaded = true;
        Q_EMIT changed();
    }
    if (m_shakeSwitch) {
        // Unreadable (no account): no switch is shown.
        try {
            const bool shake = co_await preferences.getShakeToSendFeedback();
            if (!alive)
                co_return;
            m_shakeOn = shake;
            m_shakeLoaded = true;
        } catch (const std::exception &error) {
            qCDebug(lcSettingsRow) << "the shake feedback flag could not be read:" << error.what();
            if (!alive)
                co_return;
            m_shakeReadFailed = true;
        }
        Q_EMIT changed();
    }
}

void SingleSettingsRowController::switchNotifications(bool on)
{
    [[maybe_unused]] QCoro::Task<> switching = changeNotifications(on);
}

QCoro::Task<> SingleSettingsRowController::changeNotifications(bool on)
{
    if (!m_services || m_busy)
        co_return;
    const QPointer<SingleSettingsRowController> alive(this);
    SettingsServices &services = *m_services;
    m_busy = true;
    Q_EMIT changed();
    const std::optional<User> user = services.currentUser();
    if (user && user->isCloud) {
        QCoro::Task<bool> request = on ? services.notifications.addOnRegisterForPushNotifications(kSettingsRowCaller)
                                       : services.notifications.unregisterFromNotification(kSettingsRowCaller);
        co_await settingsRowSettled(std::move(request));
    } else {
        QCoro::Task<> request = services.notifications.changeNotificationState(on);
        co_await settingsRowSettled(std::move(request));
    }
    // What the user chose, not the remembered value turned over: the two
    // differ once the flag was changed elsewhere after this row read it.
    [[maybe_unused]] QCoro::Task<> stored = services.preferences.setRegistrationToPush(on);
    if (!alive)
        co_return;
    m_registered = on;
    m_busy = false;
    Q_EMIT changed();
}

void SingleSettingsRowController::switchShake(bool on)
{
    [[maybe_unused]] QCoro::Task<> switching = changeShake(on);
}

QCoro::Task<> SingleSettingsRowController::changeShake(bool on)
{
    if (!m_services)
        co_return;
    const QPointer<SingleSettingsRowController> alive(this);
    co_await m_services->preferences.setShakeToSendFeedback(on);
    if (!alive)
        co_return;
    m_shakeOn = on;
    m_shakeLoaded = true;
    m_shakeReadFailed = false;
    Q_EMIT changed();
}

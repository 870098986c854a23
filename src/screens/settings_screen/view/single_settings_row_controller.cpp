/*
 * Keeps the state behind a settings row's switch, reading and writing the stored flags in
 * coroutines. start() launches the read for the switch the row carries, and the two switch methods
 * launch the writes. Their results come back in callbacks run through m_tasks, which set the
 * members and emit changed(), the one signal all properties share.
 */
#include "screens/settings_screen/view/single_settings_row_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "screens/settings_screen/services/settings_services.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <exception>

Q_LOGGING_CATEGORY(lcSettingsRow, "trelliq.settings.row")

namespace {

const QString kSettingsRowCaller = QStringLiteral("SingleSettingsRow");

// The request's failure is reported by the request layer; the switch goes on.
template<typename T>
QCoro::Task<> settingsRowSettled(QCoro::Task<T> request)
{
    // An exception from the request surfaces at co_await, so that has to be inside the try. A
    // result, if there is one, is dropped: a request that returns false counts as settled just
    // like one that returns true.
    try {
        co_await std::move(request);
    } catch (const std::exception &error) {
        qCWarning(lcSettingsRow) << "switching push notifications failed:" << error.what();
    }
}

// The row's reads and requests reach only the scope's services, so that they
// may end after the row.

// Unreadable (no account): the switch shows the remembered value, off.
QCoro::Task<std::optional<bool>> readRegistration(SharedPreferenceWrapper &preferences)
{
    try {
        // Awaited here rather than handed on as a task, so that a failure is caught in this
        // coroutine and becomes an empty optional.
        co_return co_await preferences.getRegistrationToPush();
    } catch (const std::exception &error) {
        qCDebug(lcSettingsRow) << "the push registration flag could not be read:" << error.what();
    }
    co_return std::nullopt;
}

// Unreadable (no account): no switch is shown.
QCoro::Task<std::optional<bool>> readShake(SharedPreferenceWrapper &preferences)
{
    try {
        co_return co_await preferences.getShakeToSendFeedback();
    } catch (const std::exception &error) {
        qCDebug(lcSettingsRow) << "the shake feedback flag could not be read:" << error.what();
    }
    co_return std::nullopt;
}

// Runs in two steps, the request and then the stored flag. As settingsRowSettled() catches the
// request's failure, the second step is reached after a failed request too.
QCoro::Task<> changeNotifications(SettingsServices &services, bool on)
{
    const std::optional<User> user = services.currentUser();
    // Having no current user counts as not Cloud and takes the other branch. The branches are
    // apart because their requests have different task types.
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
    co_await settingsRowSettled(services.preferences.setRegistrationToPush(on));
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
    // The two flags are set by the initialisers above, as start() reads them to choose what to
    // load.
    start(services);
}

void SingleSettingsRowController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<SettingsServices>());
}

// Starts no read by itself. start() looks at the flag once, so QML has to set it before the
// component is complete.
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
    if (m_notificationSwitch)
        m_tasks.run(readRegistration(services.preferences), [this](std::optional<bool> registered) {
            // A failed read keeps the present value, false at first, and still counts as loaded,
            // so the switch appears as off.
            m_registered = registered.value_or(m_registered);
            m_registrationLoaded = true;
            Q_EMIT changed();
        });
    if (m_shakeSwitch)
        m_tasks.run(readShake(services.preferences), [this](std::optional<bool> shake) {
            m_shakeOn = shake.value_or(m_shakeOn);
            // Unlike above, a failed read is not counted as loaded: an empty result gives loaded
            // false and failed true, while a stored false gives loaded true, failed false and a
            // switch that is off.
            m_shakeLoaded = shake.has_value();
            m_shakeReadFailed = !shake;
            Q_EMIT changed();
        });
}

void SingleSettingsRowController::switchNotifications(bool on)
{
    // A second tap during a request is dropped, so two opposite requests cannot overlap and end in
    // the wrong order.
    if (!m_services || m_busy)
        return;
    // Set and announced before the task starts, so that the callback, however soon it comes, has
    // the last word on m_busy.
    m_busy = true;
    Q_EMIT changed();
    m_tasks.run(changeNotifications(*m_services, on), [this, on] {
        m_registered = on;
        m_busy = false;
        Q_EMIT changed();
    });
}

void SingleSettingsRowController::switchShake(bool on)
{
    if (!m_services)
        return;
    // There is no busy state here: the new value shows once it has been stored. A finished write
    // also makes the flag known, so it clears an earlier read failure and the switch can appear.
    m_tasks.run(m_services->preferences.setShakeToSendFeedback(on), [this, on] {
        m_shakeOn = on;
        m_shakeLoaded = true;
        m_shakeReadFailed = false;
        Q_EMIT changed();
    });
}

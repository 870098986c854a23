/*
 * Connects one home shell to push messages and turns a message into a pushed issue details screen.
 * A PushSetup object, owned by the shell, starts the token request, asks for the permission, reads
 * the launch message and then subscribes to the three message signals. Launch messages, opened
 * messages and local taps all end in openTarget, while a foreground message only raises the count
 * and is logged. The Services object is held by reference throughout, so it has to outlive the
 * shell and the permission request.
 */
#include "screens/home_screen/home_push.h"

#include "core/bloc/owned_tasks.h"
#include "core/navigation/navigator.h"
#include "screens/home_screen/home_context.h"
#include "screens/home_screen/home_screen_bloc.h"

#include <QLoggingCategory>

#include <boost/json.hpp>

#include <memory>

Q_LOGGING_CATEGORY(lcHomePush, "trelliq.push")

namespace {

void openTarget(const std::optional<PushTarget> &target, Navigator &navigator)
{
    if (target)
        navigator.push(QStringLiteral("issueDetails"),
                       {{QStringLiteral("issueKey"), target->issueKey}, {QStringLiteral("initialTab"), target->tab}});
}

// Declined leaves the switch for the last return, which also answers a value outside the enum.
const char *permissionText(PushMessages::Permission permission)
{
    switch (permission) {
    case PushMessages::Permission::Authorised: return "USER GRANTED PERMISSION";
    case PushMessages::Permission::Provisional: return "USER GRANTED PROVISIONAL PERMISSION";
    case PushMessages::Permission::Declined: break;
    }
    return "USER DECLINED OR HAS NOT ACCEPTED PERMISSION";
}

// Asks for the permission (its answer goes to the log) and then, while the
// shell is still there, reads the message that launched the app.
QCoro::Task<std::optional<PushMessage>> permissionThenLaunch(HomePush::Services &services,
                                                             std::weak_ptr<const bool> shell)
{
    const PushMessages::Permission permission = co_await services.push.requestPermission();
    qCInfo(lcHomePush) << permissionText(permission);
    // Written before the shell is checked, so the answer is logged even if the shell closed while
    // the question was open.
    if (services.log)
        services.log({{"data", permissionText(permission)}});
    // The weak pointer expires when PushSetup is destroyed with its shell. Returning here leaves
    // the launch message unread instead of taking it for a shell that can no longer open it.
    if (shell.expired())
        co_return std::nullopt;
    co_return co_await services.push.initialMessage();
}

// The set-up of one shell, a child of it: its waits and subscriptions end with it.
class PushSetup : public QObject
{
public:
    PushSetup(QObject &shell, HomePush::Services &services)
        : QObject(&shell)
        , m_services(services)
    {
    }

    QCoro::Task<> start()
    {
        // The token is requested without its value being used here, and the permission request
        // does not wait for it.
        m_tasks.run(m_services.push.token(), [](const QString &) {});
        return m_tasks.run(permissionThenLaunch(m_services, m_alive),
                           [this](const std::optional<PushMessage> &launched) { subscribe(launched); });
    }

private:
    void subscribe(const std::optional<PushMessage> &launched);

    HomePush::Services &m_services;
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    OwnedTasks m_tasks;
};

void PushSetup::subscribe(const std::optional<PushMessage> &launched)
{
    HomePush::Services &services = m_services;
    // The launch message is opened before the subscriptions are made, so its issue is pushed ahead
    // of that of any message arriving later.
    if (launched)
        HomePush::handleReceivedMessage(*launched, services.navigator);
    // Passing this as the context object ends the connection with the set-up. A message without a
    // notification part is dropped here: it is neither counted nor logged.
    QObject::connect(&services.push, &PushMessages::foregroundMessage, this, [&services](const PushMessage &message) {
        if (!message.hasNotification)
            return;
        // The count rises only while a shell is registered in the context; the log entries below
        // are written either way.
        if (services.context.current())
            services.bloc.add(AddNotificationCountByOne{});
        // The log file is the user's own, sent only when they send it with feedback; the
        // console gets the issue alone.
        if (services.log)
            services.log({{"title", message.title.toStdString()}, {"body", message.body.toStdString()}});
        qCInfo(lcHomePush).noquote() << "push message for issue"
                                     << message.data.value(QStringLiteral("issueKey")).toString();
    });
    QObject::connect(&services.push, &PushMessages::openedMessage, this,
                     [&services](const PushMessage &message) { HomePush::handleReceivedMessage(message, services.navigator); });
    QObject::connect(&services.push, &PushMessages::localNotificationTapped, this,
                     [&services](const QString &payload) { HomePush::handleLocalTap(payload, services); });
}

} // namespace

void HomePush::handleReceivedMessage(const PushMessage &message, Navigator &navigator)
{
    openTarget(PushRules::targetOf(message), navigator);
}

void HomePush::handleLocalTap(const QString &payload, Services &services)
{
    // Unlike an opened push message, a local tap is dropped when no shell is current.
    if (payload.isEmpty() || !services.context.current())
        return;
    openTarget(PushRules::targetOfPayload(payload), services.navigator);
}

QCoro::Task<> HomePush::initNotifications(QObject &shell, Services &services)
{
    // The parent passed to the constructor owns the object, so nothing here deletes it.
    return (new PushSetup(shell, services))->start();
}

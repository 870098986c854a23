#include "screens/home_screen/home_push.h"

#include "core/navigation/navigator.h"
#include "screens/home_screen/home_context.h"
#include "screens/home_screen/home_screen_bloc.h"

#include <QLoggingCategory>

#include <boost/json.hpp>

Q_LOGGING_CATEGORY(lcHomePush, "trelliq.push")

namespace {

void openTarget(const std::optional<PushTarget> &target, Navigator &navigator)
{
    if (target)
        navigator.push(QStringLiteral("issueDetails"),
                       {{QStringLiteral("issueKey"), target->issueKey}, {QStringLiteral("initialTab"), target->tab}});
}

const char *permissionText(PushMessages::Permission permission)
{
    switch (permission) {
    case PushMessages::Permission::Authorised: return "USER GRANTED PERMISSION";
    case PushMessages::Permission::Provisional: return "USER GRANTED PROVISIONAL PERMISSION";
    case PushMessages::Permission::Declined: break;
    }
    return "USER DECLINED OR HAS NOT ACCEPTED PERMISSION";
}

} // namespace

void HomePush::handleReceivedMessage(const PushMessage &message, Navigator &navigator)
{
    openTarget(PushRules::targetOf(message), navigator);
}

void HomePush::handleLocalTap(const QString &payload, Services &services)
{
    if (payload.isEmpty() || !services.context.current())
        return;
    openTarget(PushRules::targetOfPayload(payload), services.navigator);
}

QCoro::Task<> HomePush::initNotifications(QPointer<QObject> shell, Services &services)
{
    [[maybe_unused]] auto token = services.push.token();
    const PushMessages::Permission permission = co_await services.push.requestPermission();
    qCInfo(lcHomePush) << permissionText(permission);
    if (services.log)
        services.log({{"data", permissionText(permission)}});
    if (!shell)
        co_return;
    const std::optional<PushMessage> launched = co_await services.push.initialMessage();
    if (!shell)
        co_return;
    if (launched)
        handleReceivedMessage(*launched, services.navigator);
    // The subscriptions go with the shell that made them.
    QObject::connect(&services.push, &PushMessages::foregroundMessage, shell, [&services](const PushMessage &message) {
        if (!message.hasNotification)
            return;
        if (services.context.current())
            services.bloc.add(AddNotificationCountByOne{});
        // The log file is the user's own, sent only when they send it with feedback; the
        // console gets the issue alone.
        if (services.log)
            services.log({{"title", message.title.toStdString()}, {"body", message.body.toStdString()}});
        qCInfo(lcHomePush).noquote() << "push message for issue"
                                     << message.data.value(QStringLiteral("issueKey")).toString();
    });
    QObject::connect(&services.push, &PushMessages::openedMessage, shell,
                     [&services](const PushMessage &message) { handleReceivedMessage(message, services.navigator); });
    QObject::connect(&services.push, &PushMessages::localNotificationTapped, shell,
                     [&services](const QString &payload) { handleLocalTap(payload, services); });
}

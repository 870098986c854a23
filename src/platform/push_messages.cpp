/*
 * Answers at once with fixed values: an empty token, permission granted and no message that
 * launched the app.
 */
#include "platform/push_messages.h"

QCoro::Task<QString> DesktopPushMessages::token()
{
    co_return QString();
}

QCoro::Task<PushMessages::Permission> DesktopPushMessages::requestPermission()
{
    // Desktop notifications need no question.
    co_return Permission::Authorised;
}

QCoro::Task<std::optional<PushMessage>> DesktopPushMessages::initialMessage()
{
    co_return std::nullopt;
}

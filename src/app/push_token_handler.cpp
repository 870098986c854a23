#include "app/push_token_handler.h"

#include "network/extensions/notifications/push_registration.h"
#include "local_data/preferences/key_value_store.h"

namespace {
const QString kRegistrationIdKey = QStringLiteral("registerationId");
const QString kCaller = QStringLiteral("MainApp");
} // namespace

PushTokenHandler::PushTokenHandler(KeyValueStore &store, PushRegistration &registration)
    : m_store(store)
    , m_registration(registration)
{
}

QCoro::Task<> PushTokenHandler::onTokenRefreshed(QString token)
{
    const auto stored = m_store.value(kRegistrationIdKey);
    if (stored.value_or(QString()).toString() == token)
        co_return;
    // The new token is kept even when a call below fails, so the same token
    // announced again does not retry the registration.
    m_store.setValue(kRegistrationIdKey, token);
    if (!co_await m_registration.unregisterFromNotification(kCaller))
        co_return;
    co_await m_registration.addOnRegisterForPushNotifications(kCaller);
}

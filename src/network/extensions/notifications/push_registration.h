#pragma once

#include <QCoroTask>
#include <QString>

/// The add-on / cloud backend calls that tie this device's push token to the
/// active account. Each answers whether it succeeded.
class PushRegistration
{
public:
    virtual ~PushRegistration() = default;
    virtual QCoro::Task<bool> unregisterFromNotification(QString caller) = 0;
    virtual QCoro::Task<bool> addOnRegisterForPushNotifications(QString caller) = 0;
};

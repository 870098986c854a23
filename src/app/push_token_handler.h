#pragma once

#include <QCoroTask>
#include <QString>

class KeyValueStore;
class PushRegistration;

/// Re-registers the device for push whenever the messaging service hands out
/// a token different from the one last registered.
class PushTokenHandler
{
public:
    PushTokenHandler(KeyValueStore &store, PushRegistration &registration);

    QCoro::Task<> onTokenRefreshed(QString token);

private:
    KeyValueStore &m_store;
    PushRegistration &m_registration;
};

#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

/// A push message as the push service delivers it: the optional notification
/// part and the data map.
struct PushMessage
{
    bool hasNotification = false;
    QString title;
    QString body;
    QVariantMap data;
};

/// The push service and the local notification centre: the token, the
/// permission, the message that launched the app, and messages and taps as
/// they come. Linux has no push service: the desktop form delivers nothing.
class PushMessages : public QObject
{
    Q_OBJECT
public:
    enum class Permission { Authorised, Provisional, Declined };

    using QObject::QObject;

    virtual QCoro::Task<QString> token() = 0;
    virtual QCoro::Task<Permission> requestPermission() = 0;
    /// The message that launched the app from a terminated state, once.
    virtual QCoro::Task<std::optional<PushMessage>> initialMessage() = 0;

Q_SIGNALS:
    /// A message while the app is in front.
    void foregroundMessage(const PushMessage &message);
    /// A push notification tapped while the app was in the background.
    void openedMessage(const PushMessage &message);
    /// A local notification tapped, with its payload.
    void localNotificationTapped(const QString &payload);
};

/// No push service on the desktop: no token, no message, no tap.
class DesktopPushMessages final : public PushMessages
{
    Q_OBJECT
public:
    using PushMessages::PushMessages;

    QCoro::Task<QString> token() override;
    QCoro::Task<Permission> requestPermission() override;
    QCoro::Task<std::optional<PushMessage>> initialMessage() override;
};

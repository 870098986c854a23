#pragma once

#include <QObject>
#include <QString>

/// Announces each new push-messaging token of the device. On Linux there is
/// no push service, so the desktop source never announces one.
class PushTokenSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void tokenRefreshed(const QString &token);
};

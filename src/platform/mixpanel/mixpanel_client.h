#pragma once

#include "platform/mixpanel/mixpanel_settings.h"

#include <QJsonArray>
#include <QObject>
#include <QVariantMap>

class QNetworkAccessManager;

/// A small client of Mixpanel's HTTP ingestion endpoint. Events are sent in
/// the order tracked: one request at a time, and events tracked meanwhile go
/// together in the next one. Failed requests are dropped, never retried, and
/// nothing here reaches the caller.
class MixpanelClient : public QObject
{
    Q_OBJECT
public:
    explicit MixpanelClient(MixpanelSettings settings, QObject *parent = nullptr);
    ~MixpanelClient() override;

    /// False without a project token: then track() sends nothing.
    bool isEnabled() const;

    /// Queues the event with its properties (texts, numbers, flags) and
    /// returns at once.
    void track(const QString &eventName, const QVariantMap &properties);

Q_SIGNALS:
    /// A request has finished; `ok` when the endpoint accepted it.
    void batchFinished(bool ok);

private:
    void sendPending();

    MixpanelSettings m_settings;
    QNetworkAccessManager *m_network;
    // Stands in for the device id of the phone SDKs; new for every process.
    QString m_distinctId;
    QJsonArray m_pending;
    bool m_inFlight = false;
};

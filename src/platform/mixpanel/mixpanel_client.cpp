/*
 * Queues analytics events and posts them as JSON batches. track adds an event and calls
 * sendPending, which returns at once while a request is under way; the finished handler calls it
 * again, so what was queued meanwhile leaves as one batch.
 */
#include "platform/mixpanel/mixpanel_client.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

Q_LOGGING_CATEGORY(lcMixpanel, "trelliq.analytics")

namespace {
constexpr int kTimeoutMs = 15000;
}

MixpanelClient::MixpanelClient(MixpanelSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_network(new QNetworkAccessManager(this))
    , m_distinctId(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

MixpanelClient::~MixpanelClient() = default;

bool MixpanelClient::isEnabled() const
{
    return !m_settings.token.isEmpty() && m_settings.endpoint.isValid();
}

void MixpanelClient::track(const QString &eventName, const QVariantMap &properties)
{
    if (!isEnabled())
        return;
    QJsonObject props = QJsonObject::fromVariantMap(properties);
    // The client's own keys go in after the caller's, so they replace properties of the same name.
    props.insert(QStringLiteral("token"), m_settings.token);
    props.insert(QStringLiteral("distinct_id"), m_distinctId);
    if (m_settings.nowMs)
        props.insert(QStringLiteral("time"), m_settings.nowMs());
    props.insert(QStringLiteral("$insert_id"), QUuid::createUuid().toString(QUuid::Id128));
    m_pending.append(QJsonObject{{QStringLiteral("event"), eventName}, {QStringLiteral("properties"), props}});
    sendPending();
}

void MixpanelClient::sendPending()
{
    if (m_inFlight || m_pending.isEmpty())
        return;
    QNetworkRequest request(m_settings.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "text/plain");
    // A request that stalls for 15 seconds is aborted and so finishes; otherwise it would keep
    // m_inFlight set and hold back all later events.
    request.setTransferTimeout(kTimeoutMs);
    const QByteArray body = QJsonDocument(m_pending).toJson(QJsonDocument::Compact);
    // The batch is already serialised in body, so the queue is free for events tracked during the
    // request.
    m_pending = QJsonArray();
    m_inFlight = true;
    QNetworkReply *reply = m_network->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // The endpoint answers "1" for an accepted batch and "0" otherwise.
        const bool ok = reply->error() == QNetworkReply::NoError && reply->readAll().trimmed() == "1";
        if (!ok)
            qCDebug(lcMixpanel) << "analytics batch dropped:" << reply->errorString();
        // Cleared before the signal, so a slot that calls track can start the next request itself;
        // the sendPending below then finds it in flight and returns.
        m_inFlight = false;
        Q_EMIT batchFinished(ok);
        sendPending();
    });
}

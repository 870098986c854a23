/*
 * Answers the track requests of a test on a free local port, keeping the events of each accepted
 * request and refusing a single one on demand.
 */
#include "fake_mixpanel.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>

FakeMixpanel::FakeMixpanel()
{
    m_server.route(QStringLiteral("/track"), QHttpServerRequest::Method::Post, [this](const QHttpServerRequest &request) {
        ++requests;
        if (failNext) {
            // Clears itself, so a retry succeeds; the refused request is counted, but its events
            // are not kept.
            failNext = false;
            return QHttpServerResponse(QByteArray("0"), QHttpServerResponse::StatusCode::InternalServerError);
        }
        for (const QJsonValue &event : QJsonDocument::fromJson(request.body()).array())
            events.append(event.toObject());
        return QHttpServerResponse(QByteArray("1"));
    });
    // Port 0 lets the system choose, so trackUrl() has to ask for the result.
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl FakeMixpanel::trackUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/track").arg(m_port));
}

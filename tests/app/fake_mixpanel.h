#pragma once

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QUrl>

/// Stands in for Mixpanel's ingestion endpoint on 127.0.0.1 and keeps every
/// event it receives, in order of arrival.
class FakeMixpanel
{
public:
    FakeMixpanel();

    QUrl trackUrl() const;

    /// The events received so far: {"event": ..., "properties": {...}}.
    QList<QJsonObject> events;
    /// Requests received, each holding one or more events.
    int requests = 0;
    /// When set, the next request is answered with HTTP 500.
    bool failNext = false;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

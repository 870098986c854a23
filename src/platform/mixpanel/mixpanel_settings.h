#pragma once

#include <QString>
#include <QUrl>

#include <functional>

/// Where analytics events go: the project token and Mixpanel's ingestion
/// endpoint. An empty token switches sending off.
struct MixpanelSettings
{
    QString token;
    QUrl endpoint;
    /// The app's clock, in milliseconds since the epoch: each event's time.
    /// Without it events carry no time and the endpoint stamps them.
    std::function<qint64()> nowMs;

    /// From TRELLIQ_MIXPANEL_TOKEN and TRELLIQ_MIXPANEL_URL; the endpoint
    /// defaults to Mixpanel's own "/track" resource.
    static MixpanelSettings fromEnvironment();
};

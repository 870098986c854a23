#pragma once

#include <QString>
#include <QUrl>

/// Where analytics events go: the project token and Mixpanel's ingestion
/// endpoint. An empty token switches sending off.
struct MixpanelSettings
{
    QString token;
    QUrl endpoint;

    /// From TRELLIQ_MIXPANEL_TOKEN and TRELLIQ_MIXPANEL_URL; the endpoint
    /// defaults to Mixpanel's own "/track" resource.
    static MixpanelSettings fromEnvironment();
};

#pragma once

#include <QUrl>

/// The two Tempo Cloud hosts: the REST API ("/4/...") and the regional app host
/// that keeps a user's favourite issues. Both take only the user's Tempo token.
struct TempoHosts
{
    QUrl api;
    QUrl app;

    /// From TRELLIQ_TEMPO_CLOUD_API_URL and TRELLIQ_TEMPO_CLOUD_APP_URL, with Tempo's own hosts as defaults.
    static TempoHosts fromSettings();
    QList<QUrl> all() const { return {api, app}; }
};

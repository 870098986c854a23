#pragma once

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/tempo_store.h"

#include <memory>

namespace fake_jira {

/// Tempo Cloud: its REST API ("/4/...") and its regional app host (favourite issues),
/// both over HTTPS, answering only the demo token as a Bearer token (401 otherwise,
/// Jira credentials too). Lists are paged by "offset" and "limit" (50 unless asked)
/// with "metadata.next" pointing at the next page.
class FakeTempoCloud
{
public:
    static inline const QString demoToken = QStringLiteral("tempo-demo-token");
    /// The demo user's Cloud account id, whose week is seeded.
    static inline const QString demoAccountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");

    /// The seeded week begins on `weekStart`, a Monday.
    explicit FakeTempoCloud(QDate weekStart);

    bool start() { return m_api->start() && m_app->start(); }
    QUrl apiUrl() const { return m_api->baseUrl(); }
    QUrl appUrl() const { return m_app->baseUrl(); }
    FakeJira &api() { return *m_api; }
    FakeJira &app() { return *m_app; }
    TempoStore &store() { return *m_store; }
    /// Requests of both hosts, oldest first per host (the API host's before the app host's).
    QList<RecordedRequest> requests() const { return m_api->requests() + m_app->requests(); }

private:
    void installApi();
    std::unique_ptr<FakeJira> m_api;
    std::unique_ptr<FakeJira> m_app;
    std::shared_ptr<TempoStore> m_store;
};

} // namespace fake_jira

#pragma once

#include "support/fake_jira/fake_jira.h"

namespace fake_jira {

/// A second host, standing for anything that is not the account's own Jira site (an
/// avatar or image host, a link target). It answers every request with 200 and records
/// it, so a test can assert that no credential ever arrived. Over HTTPS it asks for a
/// client certificate (without requiring one), so a client that wrongly offers its
/// certificate is caught too.
class ForeignHost
{
public:
    explicit ForeignHost(bool https = false);

    bool start() { return m_server.start(); }
    QUrl baseUrl() const { return m_server.baseUrl(); }
    QUrl url(const QString &path) const { return m_server.url(path); }
    const QList<RecordedRequest> &requests() const { return m_server.requests(); }
    /// Requests that carried an Authorization or Cookie header or a client certificate.
    QList<RecordedRequest> credentialedRequests() const;
    /// The underlying server, for routes and faults of a test's own.
    FakeJira &server() { return m_server; }

private:
    FakeJira m_server;
};

} // namespace fake_jira

#pragma once

#include "support/fake_jira/fake_jira.h"

namespace fake_jira {

/// The media service of Cloud attachments: "/file/{fileId}/artifact/{name}/binary" answers
/// with the file only to the seed's Bearer token and client id, else 401. Over HTTPS by
/// default, as the service is; every request is recorded.
class MediaHost
{
public:
    explicit MediaHost(bool https = true);

    bool start() { return m_server.start(); }
    QUrl baseUrl() const { return m_server.baseUrl(); }
    const QList<RecordedRequest> &requests() const { return m_server.requests(); }

private:
    FakeJira m_server;
};

} // namespace fake_jira

/*
 * Runs a bare fake server with one catch-all route, and picks the requests that carried
 * credentials out of its log.
 */
#include "support/fake_jira/foreign_host.h"

namespace fake_jira {

namespace {
FakeJira::Options foreignOptions(bool https)
{
    FakeJira::Options options;
    options.https = https;
    // Plain HTTP has no TLS handshake in which a certificate could be asked for.
    options.clientCertificate = https ? FakeJira::ClientCertificate::Request : FakeJira::ClientCertificate::Ignore;
    options.seed = false;
    // With no login check, a request that rightly brings no credentials still gets its answer.
    options.requireLogin = false;
    return options;
}
} // namespace

ForeignHost::ForeignHost(bool https)
    : m_server(foreignOptions(https))
{
    m_server.route("*", QStringLiteral("/*"), [](const RecordedRequest &, const RouteParams &) {
        return FakeResponse{200, {{"Content-Type", "text/plain"}}, QByteArrayLiteral("foreign host")};
    });
}

QList<RecordedRequest> ForeignHost::credentialedRequests() const
{
    QList<RecordedRequest> carrying;
    for (const RecordedRequest &request : m_server.requests()) {
        if (request.carriesCredentials())
            carrying.append(request);
    }
    return carrying;
}

} // namespace fake_jira

/*
 * Serves one small PNG from a FakeJira of its own, behind a check of bearer token and client id
 * that the route makes itself. The constructor adds the route, so the host only has to be started.
 */
#include "support/fake_jira/media_host.h"

#include "support/fake_jira/attachment_seed.h"

#include <QBuffer>
#include <QImage>

namespace fake_jira {

namespace {

// Login is off because requests carry the media token, not a site login; the route alone decides
// between 401 and the file.
FakeJira::Options mediaOptions(bool https)
{
    FakeJira::Options options;
    options.https = https;
    options.seed = false;
    options.requireLogin = false;
    return options;
}

// The buffer writes into `bytes` and must be open before the image is saved to it.
QByteArray mediaPicture()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

MediaHost::MediaHost(bool https)
    : m_server(mediaOptions(https))
{
    m_server.route("GET", QStringLiteral("/file/{fileId}/artifact/{name}/binary"),
                   [](const RecordedRequest &request, const RouteParams &params) {
                       // Credentials are compared before the file id, so an unknown file without a
                       // token answers 401 and not 404. "{name}" plays no part.
                       const bool allowed = request.header("Authorization") == "Bearer " + AttachmentSeed::mediaToken.toUtf8()
                           && request.header("X-Client-Id") == AttachmentSeed::mediaClientId.toUtf8();
                       if (!allowed)
                           return FakeResponse::jiraError(401, QStringLiteral("Unauthorized"));
                       if (params.value(QStringLiteral("fileId")) != AttachmentSeed::mediaFileId)
                           return FakeResponse::jiraError(404, QStringLiteral("No such file"));
                       FakeResponse response{200, {}, mediaPicture()};
                       return response.withHeader("Content-Type", "image/png");
                   });
}

} // namespace fake_jira

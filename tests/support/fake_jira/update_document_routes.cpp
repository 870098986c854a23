/*
 * Serves a fixed JSON update document and the picture it refers to, both without a login. The
 * document is built anew for each request, because it embeds the picture's address on the same
 * host. The handler for the document keeps a reference to the host, which must therefore outlive
 * it.
 */
#include "support/fake_jira/update_document_routes.h"

#include "support/fake_jira/fake_jira.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace fake_jira {

QString UpdateDocumentRoutes::path()
{
    return QStringLiteral("/public/home/Trelliq/version_control/trelliq-update-info.json");
}

QString UpdateDocumentRoutes::picturePath()
{
    return QStringLiteral("/public/home/Trelliq/version_control/images/boards.png");
}

QString UpdateDocumentRoutes::latestVersion()
{
    // Also fills every "%1" of the document, so the newest versions and the versions of the
    // release notes agree.
    return QStringLiteral("4.2.1+93");
}

QByteArray UpdateDocumentRoutes::document(const QUrl &picture)
{
    // Both platforms are listed, as the maker's file lists them; the desktop build reads "ios".
    return QStringLiteral(R"({
  "appVersion": {
    "ios": {"minVersion": "4.0.0", "latestVersion": "%1"},
    "android": {"minVersion": "4.0.0", "latestVersion": "%1"}
  },
  "addonVersion": {
    "jira7": {"minVersion": "1.0.0", "latestVersion": "1.0.0"},
    "jira8": {"minVersion": "1.0.0", "latestVersion": "1.0.0"},
    "jira9": {"minVersion": "1.0.0", "latestVersion": "1.0.0"}
  },
  "releaseNotesByType": {
    "ios": {
      "version": "%1", "url": "https://updates.example.com/notes/4.2.1",
      "sections": [
        {"title": "New boards", "type": "newFeature", "icon": {"iconType": "emoji", "iconString": "\u2b50"}, "notes": [
          {"title": "Drag cards", "description": "Cards move between columns.", "imageUrl": "%2"},
          {"title": "A tour", "recordUrl": "https://www.youtube.com/watch?v=dQw4w9WgXcQ"}]},
        {"title": "Webinars", "type": "announcement", "bgColor": "#12ab9c", "notes": [
          {"title": "Join us", "description": "Every Tuesday.",
           "action": {"url": "https://example.com/webinar", "text": "Sign up"}}]},
        {"title": "Fixes", "type": "bugFix", "bgColor": "not a colour", "notes": [
          {"title": "Sign-in on slow sites"}]}
      ]
    },
    "android": {"version": "%1", "sections": []}
  }
})")
        .arg(latestVersion(), picture.toString())
        .toUtf8();
}

void UpdateDocumentRoutes::install(FakeJira &host)
{
    // The picture's address is the host's own, known once it listens.
    host.route(
        "GET", path(),
        [&host](const RecordedRequest &, const RouteParams &) { return FakeResponse::json(document(host.url(picturePath()))); },
        FakeJira::Access::Anonymous);
    host.route(
        "GET", picturePath(),
        [](const RecordedRequest &, const RouteParams &) {
            QImage picture(64, 40, QImage::Format_RGB32);
            // The same colour as the "#12ab9c" background of the webinar section.
            picture.fill(QColor(0x12, 0xab, 0x9c));
            FakeResponse answer;
            // The buffer writes straight into the answer's body, so the PNG needs no second copy.
            QBuffer buffer(&answer.body);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            return answer.withHeader("Content-Type", "image/png");
        },
        FakeJira::Access::Anonymous);
}

} // namespace fake_jira

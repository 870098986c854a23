/*
 * Takes attachment uploads and gives the kept files back. An upload is checked for its token,
 * split into parts by parseMultipart, checked again and then appended to a store; a download
 * searches that store by id. Both handlers and the caller of install share the one store, so a
 * test can inspect uploads or name files to refuse while the site is running.
 */
#include "support/fake_jira/attachment_routes.h"

#include "support/fake_jira/fake_jira.h"

#include <boost/json.hpp>

#include <QRegularExpression>

namespace fake_jira {

QList<UploadedFile> AttachmentRoutes::parseMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<UploadedFile> files;
    // Accepts the boundary with or without quotes and stops at a quote or semicolon, so parameters
    // after it are not taken in.
    static const QRegularExpression boundaryPattern(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto match = boundaryPattern.match(QString::fromLatin1(contentType));
    if (!contentType.startsWith("multipart/form-data") || !match.hasMatch())
        return files;
    // In the body each boundary is preceded by two dashes that the header's value lacks.
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        at += delimiter.size();
        // Two dashes right after the delimiter mark the closing one, so no further part follows.
        if (body.mid(at, 2) == "--")
            break;
        const qsizetype next = body.indexOf(delimiter, at);
        // A part without a delimiter after it is cut short and is dropped; the parts before it are
        // still returned.
        if (next < 0)
            break;
        // "\r\n" headers "\r\n\r\n" content "\r\n" before the next delimiter.
        const QByteArray part = body.mid(at + 2, next - at - 4);
        // Splits at the first blank line, so blank lines within the content stay in the content. A
        // part without one is skipped.
        const qsizetype split = part.indexOf("\r\n\r\n");
        if (split >= 0) {
            UploadedFile file;
            for (const QByteArray &line : part.left(split).split('\n')) {
                // Splitting at "\n" leaves a "\r" on the line, which trimming removes. Names are
                // compared in lower case, but values are cut from the untouched header; 13 is the
                // length of "content-type:".
                const QByteArray header = line.trimmed();
                if (header.toLower().startsWith("content-type:"))
                    file.contentType = header.mid(13).trimmed();
                if (header.toLower().startsWith("content-disposition:")) {
                    // The semicolon or space before "name" keeps this from matching the end of
                    // "filename".
                    static const QRegularExpression name(QStringLiteral("[; ]name=\"([^\"]*)\""));
                    static const QRegularExpression fileName(QStringLiteral("filename=\"([^\"]*)\""));
                    const QString text = QString::fromUtf8(header);
                    file.fieldName = name.match(text).captured(1);
                    file.fileName = fileName.match(text).captured(1);
                }
            }
            file.content = part.mid(split + 4);
            files << file;
        }
        at = next;
    }
    return files;
}

std::shared_ptr<AttachmentStore> AttachmentRoutes::install(FakeJira &site)
{
    auto store = std::make_shared<AttachmentStore>();
    site.route("POST", QStringLiteral("/rest/api/{version}/issue/{key}/attachments"),
               [store](const RecordedRequest &request, const RouteParams &params) {
                   // The token comes first, so an upload without it gets 403 whatever its body
                   // holds.
                   if (request.header("X-Atlassian-Token") != "nocheck")
                       return FakeResponse::jiraError(403, QStringLiteral("XSRF check failed"));
                   const QList<UploadedFile> parts =
                       parseMultipart(request.header("Content-Type"), request.body);
                   // An unreadable body gives an empty list and so ends here too.
                   if (parts.size() != 1 || parts.first().fieldName != QLatin1String("file"))
                       return FakeResponse::jiraError(400, QStringLiteral("Expected one part named file"));
                   UploadedFile file = parts.first();
                   // Refusal goes by file name alone; sizeLimit only fills in the message, so a
                   // test needs no large body.
                   if (store->tooLarge.contains(file.fileName)) {
                       return FakeResponse::jiraError(
                           413, QStringLiteral("The field file exceeds its maximum permitted size of %1 bytes.")
                                    .arg(store->sizeLimit));
                   }
                   file.issueKey = params.value(QStringLiteral("key"));
                   // Counts up from the number of kept files: the first gets 10000, the next
                   // 10001. Removing files from the store would make ids repeat.
                   file.id = QString::number(10000 + store->files.size());
                   store->files << file;
                   boost::json::array answer;
                   answer.push_back(boost::json::object{{"id", file.id.toStdString()},
                                                        {"filename", file.fileName.toStdString()},
                                                        {"size", file.content.size()}});
                   return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(answer)));
               });
    site.route("GET", QStringLiteral("/secure/attachment/{id}/{name}"),
               [store](const RecordedRequest &, const RouteParams &params) {
                   // The name in the path is not compared, so the id alone selects the file.
                   for (const UploadedFile &file : std::as_const(store->files)) {
                       if (file.id == params.value(QStringLiteral("id"))) {
                           FakeResponse response{200, {}, file.content};
                           return response.withHeader("Content-Type", file.contentType);
                       }
                   }
                   return FakeResponse::jiraError(404, QStringLiteral("The attachment does not exist"));
               });
    // The handlers hold their own shared pointers, so the store lives on even if the caller drops
    // this one.
    return store;
}

} // namespace fake_jira

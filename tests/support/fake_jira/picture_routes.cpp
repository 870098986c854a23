/*
 * Draws pictures when they are asked for: the request's path and query are hashed to a colour,
 * which fills a PNG square or an SVG circle. Nothing is stored, so the same URL gives the same
 * colour in each run. The routes differ only in pattern, size and whether the answer is an SVG
 * regardless of the path.
 */
#include "support/fake_jira/picture_routes.h"

#include "support/fake_jira/fake_jira.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>

namespace fake_jira {

namespace {

// A colour of the picture's own, so that two pictures are told apart in a screenshot.
QColor colourOf(const QByteArray &name)
{
    // SHA-1 yields twenty bytes for any name, even an empty one, so the first three exist. The
    // casts keep a byte such as 0xC8 at 200; as a signed char it would be -56, outside a colour's
    // range.
    const QByteArray hash = QCryptographicHash::hash(name, QCryptographicHash::Sha1);
    return QColor(quint8(hash[0]), quint8(hash[1]), quint8(hash[2]));
}

FakeResponse png(const QByteArray &name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colourOf(name));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    FakeResponse response{200, {{"Content-Type", "image/png"}}, bytes};
    return response;
}

FakeResponse svg(const QByteArray &name)
{
    // QColor::name() gives "#rrggbb", which fits the fill attribute as it is.
    const QByteArray body = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
                            "<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\""
                            + colourOf(name).name().toLatin1() + "\"/></svg>";
    return FakeResponse{200, {{"Content-Type", "image/svg+xml"}}, body};
}

// The picture of a request: its path and query name it, a ".svg" path is an SVG.
FakeResponse picture(const RecordedRequest &request, int size)
{
    // The query counts too: the same avatar asked with and without "size=small" is hashed from two
    // names and so gets its own colour for each.
    const QByteArray name = request.path.toUtf8() + '?' + request.rawQuery;
    return request.path.endsWith(u".svg") ? svg(name) : png(name, size);
}

} // namespace

void PictureRoutes::install(FakeJira &jira)
{
    const auto serve = [&jira](const QString &pattern, int size) {
        // `size` is copied into the handler, since the argument of `serve` is gone by the time a
        // request comes.
        jira.route("GET", pattern, [size](const RecordedRequest &request, const RouteParams &) { return picture(request, size); },
                   FakeJira::Access::Anonymous);
    };
    serve(QStringLiteral("/secure/useravatar"), 48);
    serve(QStringLiteral("/secure/projectavatar"), 48);
    serve(QStringLiteral("/avatar/{name}"), 48);
    serve(QStringLiteral("/images/icons/priorities/{name}"), 16);
    serve(QStringLiteral("/images/icons/statuses/{name}"), 16);
    // Issue-type avatars are SVG files on Jira's side.
    const auto issueType = [](const RecordedRequest &request, const RouteParams &) {
        // Named as in picture(), but an SVG even when the path has no ".svg" ending.
        return svg(request.path.toUtf8() + '?' + request.rawQuery);
    };
    jira.route("GET", QStringLiteral("/secure/viewavatar"), issueType, FakeJira::Access::Anonymous);
    jira.route("GET", QStringLiteral("/rest/api/{version}/universal_avatar/view/type/{type}/avatar/{id}"), issueType,
               FakeJira::Access::Anonymous);
}

} // namespace fake_jira

/*
 * Backs one attachment tile in QML: it holds the attachment's record, derives the tile's face from
 * the shared drawing rules, and runs the download and the making of a local picture. Setting the
 * attachment resets the picture state, and preparePicture() then asks for a picture once. Both
 * coroutines may outlive the tile, so they hold a shared flag that the destructor clears and test
 * it before touching the tile after a wait. Without a download service the tile still shows its
 * face but fetches nothing.
 */
#include "core_widgets/attachments/issue_attachment_tile.h"

#include "app_util/attachment_download.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/attachments/attachment_tile.h"
#include "core_widgets/attachments/issue_attachment_rules.h"
#include "core_widgets/attachments/video_frame.h"

#include <boost/json.hpp>

#include <QQmlEngine>
#include <QUrl>

namespace tile_rules = issue_attachment_rules;

namespace {

// Maps the QML flag to the rules' tile kind, which changes the order of the icon tests.
tile_rules::Tile tileKindOf(bool listTile)
{
    return listTile ? tile_rules::Tile::List : tile_rules::Tile::Details;
}

// Keeps an empty path empty, so that localPicture stays empty when no frame could be made.
QString localFileUrl(const QString &path)
{
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString();
}

} // namespace

IssueAttachmentTile::IssueAttachmentTile(QObject *parent)
    : QObject(parent)
{
}

IssueAttachmentTile::IssueAttachmentTile(AttachmentDownload &download, QObject *parent)
    : QObject(parent)
    , m_download(&download)
{
}

// The counterpart of setAttachment(), which parses the same "json" entry back into a record.
QVariantMap IssueAttachmentTile::tileData(const model::Attachment &attachment)
{
    return {{QStringLiteral("json"), QString::fromStdString(boost::json::serialize(attachment.toJson()))}};
}

// The engine is looked up here, not in the constructor, because QML ties the object to its context
// only after constructing it. If the scope has no download service, one given to the constructor
// stays. The pointer does not own the service, which must outlive the tile's use of it.
void IssueAttachmentTile::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this)) {
        GetIt &scope = scopeOf(engine);
        if (scope.isRegistered<AttachmentDownload>())
            m_download = scope.get<AttachmentDownload>().get();
    }
}

void IssueAttachmentTile::setAttachment(const QVariantMap &data)
{
    // Setting equal data again keeps the picture already made and spares a second fetch.
    if (data == m_data)
        return;
    m_data = data;
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(data.value(QStringLiteral("json")).toString().toStdString(), error);
    // Text that does not parse, such as that of an empty map, leaves an empty attachment; the tile
    // then counts as hidden.
    m_attachment = error ? model::Attachment{} : model::Attachment::fromJson(json);
    // The old picture belongs to the former attachment. Clearing the asked flag as well lets
    // preparePicture() run for the new one.
    m_localPicture.clear();
    m_pictureAsked = false;
    Q_EMIT changed();
}

void IssueAttachmentTile::setListTile(bool listTile)
{
    if (listTile == m_listTile)
        return;
    m_listTile = listTile;
    Q_EMIT changed();
}

QString IssueAttachmentTile::sizeText() const
{
    return AttachmentTile::formatAttachmentSize(m_attachment.size);
}

IssueAttachmentTile::Preview IssueAttachmentTile::preview() const
{
    switch (tile_rules::previewOf(tileKindOf(m_listTile), mimeType(), content(), fileName())) {
    case tile_rules::Preview::Picture: return Preview::Picture;
    case tile_rules::Preview::VideoFrame: return Preview::VideoFrame;
    case tile_rules::Preview::TypeIcon: return Preview::TypeIcon;
    case tile_rules::Preview::DocumentIcon: break;
    }
    return Preview::DocumentIcon;
}

QString IssueAttachmentTile::pictureUrl() const
{
    // A picture from the media service needs request headers, which a plain URL cannot carry. It
    // comes through preparePicture() and localPicture instead.
    if (preview() != Preview::Picture || tile_rules::mediaAccess(m_attachment))
        return {};
    const QString thumbnail = m_attachment.thumbnail.value_or(QString());
    // Only the list tile falls back to the full file when there is no thumbnail; the details tile
    // gets an empty URL.
    return thumbnail.isEmpty() && m_listTile ? content() : thumbnail;
}

QString IssueAttachmentTile::iconSource() const
{
    return tile_rules::iconSource(tile_rules::iconFor(tileKindOf(m_listTile), mimeType(), content(), fileName()));
}

bool IssueAttachmentTile::showsPlay() const
{
    return tile_rules::showsPlay(mimeType());
}

bool IssueAttachmentTile::whiteCaption() const
{
    const Preview kind = preview();
    return kind == Preview::Picture || kind == Preview::VideoFrame;
}

void IssueAttachmentTile::open()
{
    // Tested first, so a tap on an attachment without an address is reported even when no download
    // service is present.
    if (hidden()) {
        Q_EMIT missingAddress();
        return;
    }
    if (m_downloading || !m_download)
        return;
    download();
}

void IssueAttachmentTile::preparePicture()
{
    if (m_pictureAsked || !m_download)
        return;
    // Ordinary site pictures are left out, as pictureUrl() already serves them.
    const bool mediaPicture = preview() == Preview::Picture && tile_rules::mediaAccess(m_attachment);
    if (preview() != Preview::VideoFrame && !mediaPicture)
        return;
    // Set before the fetch starts, so repeated calls do not start another. It stays set after a
    // failure, and only a new attachment clears it.
    m_pictureAsked = true;
    makePicture();
}

QCoro::Task<> IssueAttachmentTile::download()
{
    // The coroutine's own copy of the pointer keeps the flag readable after the tile, and with it
    // m_alive, is gone.
    const std::shared_ptr<bool> alive = m_alive;
    AttachmentDownload::Handlers handlers;
    handlers.onStart = [this] {
        m_downloading = true;
        m_progress = 0;
        Q_EMIT progressChanged();
    };
    // Progress can arrive after the tile is destroyed, so the flag is tested before any member is
    // touched.
    handlers.onProgress = [this, alive](double fraction) {
        if (!*alive)
            return;
        m_progress = fraction;
        Q_EMIT progressChanged();
    };
    // Ends the state in which open() ignores taps, which began with onStart.
    handlers.onDone = [this, alive] {
        if (!*alive)
            return;
        m_downloading = false;
        Q_EMIT progressChanged();
    };
    handlers.owner = this;
    // The list tile fetches a media-service file from the service itself.
    const std::optional<tile_rules::MediaAccess> media = m_listTile ? tile_rules::mediaAccess(m_attachment) : std::nullopt;
    // The address, source and headers are chosen together, so the media token goes out only with
    // the media address. A details tile uses the attachment's own address even when media access
    // exists.
    const QString url = media ? media->url.toString() : content();
    const auto source = media ? AttachmentDownload::Source::Service : AttachmentDownload::Source::Site;
    const HeaderMap headers = media ? media->headers : HeaderMap();
    const QString id = attachmentId();
    const QString name = fileName();
    const Result<QString> opened =
        co_await m_download->downloadAttachmentWithProgress(headers, std::move(handlers), id, name, url, source);
    // The flag must be tested first, since emitting the signal uses the tile.
    if (*alive && opened.isError())
        Q_EMIT failed(opened.error().message);
}

// Expects a video or an attachment with media access, which preparePicture() has checked;
// otherwise media would be empty where it is dereferenced below.
QCoro::Task<> IssueAttachmentTile::makePicture()
{
    const std::shared_ptr<bool> alive = m_alive;
    const std::optional<tile_rules::MediaAccess> media = tile_rules::mediaAccess(m_attachment);
    const bool video = preview() == Preview::VideoFrame;
    AttachmentDownload::Handlers handlers;
    handlers.owner = this;
    const QString url = video ? content() : media->url.toString();
    const auto source = video ? AttachmentDownload::Source::Site : AttachmentDownload::Source::Service;
    const HeaderMap headers = video ? HeaderMap() : media->headers;
    const QString id = attachmentId();
    // The media service's artifact is a picture of its own; the list tile's download keeps it too.
    const QString name = video ? fileName() : media->url.path().section(QLatin1Char('/'), -2, -2);
    const Result<QString> fetched =
        co_await m_download->fetchAttachment(headers, std::move(handlers), id, name, url, source);
    // A failed fetch stays silent and the tile keeps its face without a local picture; failed() is
    // left to downloads the user asked for.
    if (!*alive || fetched.isError())
        co_return;
    // For a video the fetched file is only the source of the frame, and the result may still be
    // empty.
    const QString picture = video ? VideoFrame::firstFrameOf(fetched.value()) : fetched.value();
    m_localPicture = localFileUrl(picture);
    Q_EMIT changed();
}

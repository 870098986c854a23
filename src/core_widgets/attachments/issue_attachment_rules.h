#pragma once

#include "model/attachment.h"
#include "network/app_service/header_map.h"

#include <boost/json/value.hpp>

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

/// The drawing rules of an issue's attachment tiles and of the attachments field's grid.
namespace issue_attachment_rules {

/// The attachments of a field's value (a list), in order; entries that cannot be read are
/// left out.
QList<model::Attachment> attachmentsOf(const boost::json::value &list);

/// The two tiles: the details field's own, and the one of the attachments list (also used
/// by Assets objects), whose icon order differs.
enum class Tile { Details, List };

/// What a tile's face shows.
enum class Preview { Picture, VideoFrame, TypeIcon, DocumentIcon };

/// The type icon's asset path ("assets/Icons/excel.png"), or empty when none fits.
QString iconFor(Tile tile, const QString &mimeType, const QString &contentUrl, const QString &fileName);
/// The icon in the shared widgets' resources (drawn as SVG), or empty.
QString iconSource(const QString &assetPath);
Preview previewOf(Tile tile, const QString &mimeType, const QString &contentUrl, const QString &fileName);
/// MP4 files get a play mark.
bool showsPlay(const QString &mimeType);

/// At most nine places; past nine attachments the ninth is the "more" place.
constexpr int maxPlaces = 9;
/// How many attachment tiles the field shows of `count`.
int shownTiles(int count);
/// The more place's text ("4 +" for 12), or empty when every attachment has its tile.
QString moreText(int count);
/// The phone grid's height: 145 up to 3 attachments, 275 up to 6, 415 above.
int gridHeight(int count);

/// The media service's access to a file, when the attachment has one that may be used: its
/// base URL must be https, so the token never travels in the clear.
struct MediaAccess
{
    QUrl url;
    /// "Authorization: Bearer <token>" and "X-Client-Id"; for the media host alone.
    HeaderMap headers;
};
std::optional<MediaAccess> mediaAccess(const model::Attachment &attachment);

} // namespace issue_attachment_rules

/*
 * Decides what an attachment tile shows from the attachment's MIME type, address and name, and how
 * a grid of tiles is filled. The preview choice rests on the icon choice, so a change to the icon
 * order can also change the preview. The functions keep no state. Access to the media service is
 * worked out here too, as an address together with the headers it needs.
 */
#include "core_widgets/attachments/issue_attachment_rules.h"

#include <boost/json.hpp>

namespace issue_attachment_rules {

namespace {

// The address is searched for the ending anywhere, so a query after it does no harm, but the match
// is case-sensitive. The file name counts for ".m4a" alone.
bool audioByName(const QString &contentUrl, const QString &fileName)
{
    static const char *const contentEndings[] = {".m4a", ".flac", ".wav", ".wma", ".aac", ".mp3"};
    for (const char *ending : contentEndings) {
        if (contentUrl.contains(QLatin1String(ending)))
            return true;
    }
    return fileName.contains(QLatin1String(".m4a"));
}

} // namespace

QList<model::Attachment> attachmentsOf(const boost::json::value &list)
{
    QList<model::Attachment> found;
    if (!list.is_array())
        return found;
    for (const boost::json::value &entry : list.get_array()) {
        if (!entry.is_object())
            continue;
        // Reading each entry in its own try block lets one unreadable record drop out while the
        // others stay.
        try {
            found << model::Attachment::fromJson(entry);
        } catch (const std::exception &) {
            // An entry of another shape is no attachment to show.
        }
    }
    return found;
}

// The order of the tests decides, since office MIME types match several words.
// "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" holds both "document" and
// "sheet": the details tile gives the Excel icon, the list tile the Word icon. Presentations hold
// "document" as well and so must be tested before it.
QString iconFor(Tile tile, const QString &mimeType, const QString &contentUrl, const QString &fileName)
{
    const auto has = [&mimeType](const char *word) { return mimeType.contains(QLatin1String(word)); };
    if (has("pdf"))
        return QStringLiteral("assets/Icons/pdf.png");
    if (has("presentation"))
        return QStringLiteral("assets/Icons/powerpoint.png");
    // The list tile asks for documents before sheets, and knows no "msword".
    const bool word = tile == Tile::Details ? has("document") || has("msword") : has("document");
    if (tile == Tile::List && word)
        return QStringLiteral("assets/Icons/word.png");
    if (has("sheet"))
        return QStringLiteral("assets/Icons/excel.png");
    if (word)
        return QStringLiteral("assets/Icons/word.png");
    if (has("audio") || audioByName(contentUrl, fileName))
        return QStringLiteral("assets/Icons/voicerecord.png");
    return {};
}

QString iconSource(const QString &assetPath)
{
    if (assetPath.isEmpty())
        return {};
    QString path = assetPath;
    // Drops the four characters of ".png", so the path must end in an extension of that length:
    // "assets/Icons/pdf.png" becomes "assets/Icons/pdf.svg" under the resource prefix.
    path.chop(4);
    return QStringLiteral("qrc:/Trelliq/CoreWidgets/") + path + QStringLiteral(".svg");
}

Preview previewOf(Tile tile, const QString &mimeType, const QString &contentUrl, const QString &fileName)
{
    if (mimeType.contains(QLatin1String("image")))
        return Preview::Picture;
    if (mimeType.contains(QLatin1String("video")))
        return Preview::VideoFrame;
    // The document icon is the fallback for a file that no type icon fits.
    return iconFor(tile, mimeType, contentUrl, fileName).isEmpty() ? Preview::DocumentIcon : Preview::TypeIcon;
}

bool showsPlay(const QString &mimeType)
{
    return mimeType.contains(QLatin1String("mp4"));
}

int shownTiles(int count)
{
    // Nine attachments fill all nine places, but ten show eight tiles, because the ninth place
    // then holds the "more" text. A negative count gives 0.
    return count > maxPlaces ? maxPlaces - 1 : qMax(0, count);
}

QString moreText(int count)
{
    // Counts from the eight tiles shown, not from nine: ten attachments give "2 +". This must stay
    // in step with shownTiles().
    return count > maxPlaces ? QString::number(count - (maxPlaces - 1)) + QStringLiteral(" +") : QString();
}

// An empty grid gets the height of the smallest step, 145.
int gridHeight(int count)
{
    if (count <= 3)
        return 145;
    return count <= 6 ? 275 : 415;
}

std::optional<MediaAccess> mediaAccess(const model::Attachment &attachment)
{
    if (!attachment.mediaClientConfig)
        return std::nullopt;
    const model::MediaClientConfig &config = *attachment.mediaClientConfig;
    const QUrl base(config.mediaBaseUrl.value_or(QString()));
    // A missing base URL arrives as an empty string and is turned away here, as is one without a
    // host.
    if (!base.isValid() || base.scheme() != u"https" || base.host().isEmpty())
        return std::nullopt;
    const QString mimeType = attachment.mimeType.value_or(QString());
    // PNG files ask for a PNG artifact; other types, and a missing one, ask for the JPEG.
    const QString artifact = mimeType.compare(QLatin1String("image/png"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("image.png")
        : QStringLiteral("image.jpg");
    QUrl url = base;
    // Dropping the trailing slash avoids a double slash where "/file/" is joined on. A base path
    // of "/v1/" gives "/v1/file/", then the id, then "/artifact/image.jpg/binary".
    QString path = base.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/file/") + config.fileId.value_or(QString()) + QStringLiteral("/artifact/")
                + artifact + QStringLiteral("/binary"));
    // A file id that is not one path segment would address something else on the host.
    if (config.fileId.value_or(QString()).contains(QLatin1Char('/')))
        return std::nullopt;
    return MediaAccess{url,
                       HeaderMap{{QStringLiteral("Authorization"),
                                  QStringLiteral("Bearer ") + config.mediaJwtToken.value_or(QString())},
                                 {QStringLiteral("X-Client-Id"), config.clientId.value_or(QString())}}};
}

} // namespace issue_attachment_rules

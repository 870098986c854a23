/*
 * Flattens the details tab's row structures into variant maps and lists that QML can read by key.
 * rowViews walks the rows and hands their files to attachmentView and their optional child to
 * childView, which in turn uses the chip and linked-row helpers. The functions keep no state, and
 * the order of the input is kept, so a place in the QML list is the same place in the source list.
 * The key strings are the contract with the QML side: renaming one here breaks its readers without
 * a compile error.
 */
#include "screens/asset_management/object_details_screen/details_tab/object_detail_row_views.h"

#include <QUrl>

#include <boost/json.hpp>

namespace object_detail_row_views {

namespace {

QString argbText(quint32 argb)
{
    // Pads to eight hex digits, so a zero alpha is not lost: 0x00ABCDEF gives "#00abcdef". QML
    // reads eight digits as alpha first, and six would be taken as an opaque colour.
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0'));
}

QVariantList linkedViews(const QList<object_details::LinkedRow> &links)
{
    QVariantList views;
    for (const object_details::LinkedRow &link : links) {
        const LinkSubTasksRow &row = link.row;
        // The status colour travels in two forms: statusColour is empty when the row has no ARGB
        // value, and statusColourKey carries the theme key beside it.
        views.append(QVariantMap{{QStringLiteral("issueKey"), row.issueKey},
                                 {QStringLiteral("summary"), row.summary},
                                 {QStringLiteral("typeIconUrl"), row.typeIconUrl},
                                 {QStringLiteral("priorityIconUrl"), row.priorityIconUrl},
                                 {QStringLiteral("statusName"), row.statusName},
                                 {QStringLiteral("statusColour"), row.statusColour.argb ? argbText(*row.statusColour.argb) : QString()},
                                 {QStringLiteral("statusColourKey"), row.statusColour.themeKey},
                                 {QStringLiteral("statusTextColourKey"), row.statusTextColourKey}});
    }
    return views;
}

QVariantList chipViews(const QList<object_details::DetailsChip> &chips)
{
    QVariantList views;
    for (const object_details::DetailsChip &chip : chips) {
        // The target itself is not passed on, only whether there is one; a tap has to be resolved
        // from the source rows.
        views.append(QVariantMap{{QStringLiteral("label"), chip.label},
                                 {QStringLiteral("pictureUrl"), chip.pictureUrl},
                                 {QStringLiteral("showPicture"), chip.showPicture},
                                 {QStringLiteral("tappable"), chip.target.kind != object_details::RowTarget::Kind::None}});
    }
    return views;
}

std::string text(const model::OptString &value, const QString &fallback = QString())
{
    // Only an absent value takes the fallback; one that is present but empty stays empty.
    return value.value_or(fallback).toStdString();
}

// The file as an issue attachment tile reads it: its media record, or the object's credentials.
QVariantMap attachmentView(const model::assets::response::AssetAttachments &attachment, const MediaAccess &media)
{
    // The fallback works field by field, not for the record as a whole: a file with its own
    // clientId but no token gets its own clientId and the object's token. The file id falls back
    // to the attachment's mediaId, since the object's credentials name no file.
    const auto &own = attachment.mediaClientConfig;
    const boost::json::object config{{"clientId", text(own ? own->clientId : model::OptString(), media.clientId)},
                                     {"mediaBaseUrl", text(own ? own->mediaBaseUrl : model::OptString(), media.baseUrl)},
                                     {"mediaJwtToken", text(own ? own->mediaJwtToken : model::OptString(), media.token)},
                                     {"fileId", text(own && own->fileId ? own->fileId : attachment.mediaId)}};
    // The file's bytes on the media host: https only, its id one path segment.
    const QString fileId = QString::fromStdString(text(own && own->fileId ? own->fileId : attachment.mediaId));
    QUrl content(QString::fromStdString(config.at("mediaBaseUrl").as_string().c_str()));
    // When a condition fails, "content" goes out empty but the tile is still built, with its name,
    // size and media config.
    const bool reachable = content.scheme() == u"https" && !content.host().isEmpty() && !fileId.isEmpty() &&
                           !fileId.contains(QLatin1Char('/'));
    // One trailing slash of the base path is dropped so that none is doubled: with file id "abc",
    // both "/v1" and "/v1/" give "/v1/file/abc/binary", and an empty path gives
    // "/file/abc/binary".
    if (reachable)
        content.setPath(content.path().chopped(content.path().endsWith(QLatin1Char('/')) ? 1 : 0) + QStringLiteral("/file/") +
                        fileId + QStringLiteral("/binary"));
    const boost::json::object json{{"id", text(attachment.id)},
                                   {"content", reachable ? content.toString().toStdString() : std::string()},
                                   {"filename", text(attachment.filename)},
                                   {"created", text(attachment.created)},
                                   {"size", attachment.size.value_or(0)},
                                   {"mimeType", text(attachment.contentType)},
                                   {"mediaClientConfig", config}};
    // The whole record travels as one JSON string; id and filename are repeated beside it so that
    // they can be read without parsing.
    return {{QStringLiteral("json"), QString::fromStdString(boost::json::serialize(json))},
            {QStringLiteral("id"), attachment.id.value_or(QString())},
            {QStringLiteral("filename"), attachment.filename.value_or(QString())}};
}

QVariant childView(const std::optional<object_details::DetailRow> &child)
{
    // An invalid QVariant reaches QML as undefined, so a row without a child can be told from one
    // whose child has empty fields.
    if (!child)
        return {};
    return QVariantMap{{QStringLiteral("text"), child->text},
                       {QStringLiteral("pillColour"), child->pillColour ? argbText(*child->pillColour) : QString()},
                       {QStringLiteral("chips"), chipViews(child->chips)},
                       {QStringLiteral("outbound"), linkedViews(child->outbound)},
                       {QStringLiteral("inbound"), linkedViews(child->inbound)},
                       {QStringLiteral("issues"), linkedViews(child->issues)}};
}

} // namespace

QVariantList rowViews(const QList<object_details::DynamicIssueField> &rows, const MediaAccess &media)
{
    QVariantList views;
    for (const object_details::DynamicIssueField &row : rows) {
        // Made anew for each row, so a row without files gets an empty list and not the files of
        // the row before.
        QVariantList attachments;
        for (const auto &attachment : row.data)
            attachments.append(attachmentView(attachment, media));
        views.append(QVariantMap{{QStringLiteral("systemName"), row.systemName},
                                 {QStringLiteral("label"), row.label},
                                 {QStringLiteral("issueKey"), row.issueKey},
                                 {QStringLiteral("isAsset"), row.isAsset},
                                 {QStringLiteral("data"), attachments},
                                 {QStringLiteral("showLoader"), row.showLoader},
                                 {QStringLiteral("problem"), row.problem},
                                 {QStringLiteral("child"), childView(row.child)}});
    }
    return views;
}

} // namespace object_detail_row_views

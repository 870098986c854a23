#pragma once

#include "screens/asset_management/object_details_screen/object_detail_rows.h"

#include <QVariantList>

/// The details tab's rows as the QML list reads them.
namespace object_detail_row_views {

/// The media credentials a file of the object is read with when it has none of its own.
struct MediaAccess
{
    QString clientId;
    QString token;
    QString baseUrl;
};

/// One map per row: "systemName", "label", "issueKey", "isAsset", "data" (the tiles'
/// {"json"}), "showLoader", "problem" and "child" (none, or "text", "pillColour" ("#AARRGGBB",
/// empty for none), "chips", and the linked rows "outbound", "inbound", "issues").
QVariantList rowViews(const QList<object_details::DynamicIssueField> &rows, const MediaAccess &media);

} // namespace object_detail_row_views

/*
 * Turns the value of an asset field into chip data. assetValue reads one element, either an object
 * with ids or a text with the key in parentheses, and assets collects the results as maps under
 * "chips". Only elements with both ids are marked for loading; the others show the label found
 * here.
 */
#include "screens/issue_details_screen/view/issue_fields/asset_field_views.h"

#include "model/instance_field.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"

#include <boost/json.hpp>

#include <QVariantList>

namespace asset_field_views {

AssetValue assetValue(const boost::json::value &element)
{
    AssetValue value;
    if (element.is_object()) {
        value.workspaceId = field_json::text(element, {"workspaceId"});
        value.objectId = field_json::text(element, {"id"});
        // The JSON "objectId" holds the key, while "id" holds what is called objectId here. The
        // key serves as the label until the object has been read.
        value.objectKey = field_json::text(element, {"objectId"});
        value.label = value.objectKey;
        value.loads = !value.workspaceId.isEmpty() && !value.objectId.isEmpty();
    } else if (element.is_string()) {
        const QString text = field_json::text(element);
        // For "Printer (ITSM-88)" open is 8 and close is 16, so the key is the 7 characters from
        // 9. Without a complete pair the whole text is the label and the key stays empty.
        const qsizetype open = text.indexOf(QLatin1Char('('));
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0) {
            value.label = text;
        } else {
            value.label = text.left(open);
            value.objectKey = text.mid(open + 1, close - open - 1);
        }
    }
    return value;
}

std::optional<QVariantMap> assets(const model::InstanceField &field)
{
    // Must come before the loop: get_array requires the value to be an array.
    if (field_json::isEmptyList(field.value))
        return std::nullopt;
    QVariantList chips;
    for (const boost::json::value &element : field.value.get_array()) {
        const AssetValue value = assetValue(element);
        chips << QVariantMap{{QStringLiteral("label"), value.label},
                             {QStringLiteral("objectKey"), value.objectKey},
                             {QStringLiteral("workspaceId"), value.workspaceId},
                             {QStringLiteral("objectId"), value.objectId},
                             {QStringLiteral("loads"), value.loads}};
    }
    return QVariantMap{{QStringLiteral("chips"), chips}};
}

} // namespace asset_field_views

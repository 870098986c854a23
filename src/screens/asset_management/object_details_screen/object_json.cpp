/*
 * Reads an asset object from JSON text and writes JSON values back as text.
 */
#include "screens/asset_management/object_details_screen/object_json.h"

#include <boost/json.hpp>

namespace object_json {

model::assets::AssetObject assetObjectOf(const QString &json)
{
    boost::system::error_code failed;
    const boost::json::value parsed = boost::json::parse(json.toStdString(), failed);
    if (failed || !parsed.is_object())
        return {};
    // Well-formed JSON may still not fit the model, so a conversion that throws also ends in an
    // empty object.
    try {
        return model::assets::AssetObject::fromJson(parsed);
    } catch (const std::exception &) {
        return {};
    }
}

QString textOf(const boost::json::value &json)
{
    return QString::fromStdString(boost::json::serialize(json));
}

} // namespace object_json

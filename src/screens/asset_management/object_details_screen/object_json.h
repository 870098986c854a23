#pragma once

#include "model/assets/asset_object.h"

#include <QString>

/// Objects handed between the Assets pages as JSON texts.
namespace object_json {

/// The object of a JSON text; an empty object when the text is none.
model::assets::AssetObject assetObjectOf(const QString &json);
QString textOf(const boost::json::value &json);

} // namespace object_json

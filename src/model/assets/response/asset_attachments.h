/*
 * Holds an attachment's details together with the optional settings for fetching its file.
 */
#pragma once

#include "model/assets/response/media_client_config.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// One attachment of an Assets object.
struct AssetAttachments
{
    OptString id;
    OptString objectId;
    OptString mediaId;
    OptString filename;
    OptString contentType;
    OptInt size;
    OptString author;
    OptString created;
    OptString comment;
    // When absent, its key is missing from the output instead of being null.
    std::optional<MediaClientConfig> mediaClientConfig;

    static AssetAttachments fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    // Includes the nested settings, so the same attachment read twice with different media tokens
    // compares unequal.
    bool operator==(const AssetAttachments &) const = default;
};

} // namespace model::assets::response

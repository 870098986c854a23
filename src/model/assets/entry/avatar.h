/*
 * Declares the avatar record, which keeps one address per picture size and optional media access.
 */
#pragma once

#include "model/assets/entry/media_client_config.h"

#include <boost/json/object.hpp>

namespace model::assets::entry {

/// The pictures of an entry's referenced object.
struct Avatar
{
    OptString workspaceId;
    OptString url16;
    OptString url48;
    OptString url72;
    OptString url144;
    OptString url288;
    OptString objectId;
    std::optional<MediaClientConfig> mediaClientConfig;

    static Avatar fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    // Two avatars with equal picture addresses still differ when only one has a media record.
    bool operator==(const Avatar &) const = default;
};

} // namespace model::assets::entry

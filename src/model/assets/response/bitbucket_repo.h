#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// A Bitbucket repository value of an Assets attribute.
struct BitbucketRepo
{
    OptString uuid;
    OptString avatarUrl;
    OptString name;
    OptString url;
    OptString bitbucketWorkspaceId;

    static BitbucketRepo fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const BitbucketRepo &) const = default;
};

} // namespace model::assets::response

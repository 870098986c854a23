#pragma once

#include "model/avatar_urls.h"

namespace model {

/// The owner of a saved filter.
struct Owner
{
    OptString self;
    OptString key;
    OptString name;
    std::optional<AvatarUrls> avatarUrls;
    OptString displayName;
    OptBool active;

    /// "avatarUrls" is read only when it holds an object.
    static Owner fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model

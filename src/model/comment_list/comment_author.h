#pragma once

#include "model/field_meta/avatar_urls.h"

namespace model::comment_list {

/// The writer of a comment.
struct CommentAuthor
{
    OptString self;
    OptString name;
    OptString key;
    OptString emailAddress;
    /// All four sizes.
    std::optional<field_meta::AvatarUrls> avatarUrls;
    OptString displayName;
    OptBool active;
    OptString timeZone;

    static CommentAuthor fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::comment_list

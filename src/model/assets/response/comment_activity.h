/*
 * Holds a comment with its author, its text and what may be done with it.
 */
#pragma once

#include "model/assets/response/actor.h"
#include "model/assets/response/body.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// One comment on an Assets object.
struct CommentActivity
{
    OptString workspaceId;
    OptString globalId;
    OptString created;
    OptString updated;
    OptString id;
    std::optional<Actor> actor;
    // Kept as the bare number that was read; no range is checked.
    OptInt role;
    std::optional<Body> body;
    OptString objectId;
    // Unset differs from false: toJson writes null for the one and false for the other, and
    // equality tells them apart.
    OptBool canEdit;
    OptBool canDelete;

    static CommentActivity fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const CommentActivity &) const = default;
};

} // namespace model::assets::response

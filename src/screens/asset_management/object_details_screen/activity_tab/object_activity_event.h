#pragma once

#include "model/assets/asset_object.h"
#include "model/assets/response/comment_activity.h"

#include <variant>

/// Loads the first page of the object's activity, from the start.
struct GetObjectActivity
{
    QString workspaceId;
    model::assets::AssetObject object;

    bool operator==(const GetObjectActivity &) const = default;
};

/// The list was scrolled towards its oldest end: the next page, when there is one.
struct GetMoreActivities
{
    bool operator==(const GetMoreActivities &) const = default;
};

struct FilterActivities
{
    bool showComments = true;
    bool showHistory = false;

    bool operator==(const FilterActivities &) const = default;
};

/// A comment the site took: shown at the newest end at once.
struct AddCommentToList
{
    model::assets::response::CommentActivity comment;

    bool operator==(const AddCommentToList &) const = default;
};

using ObjectActivityEvent = std::variant<GetObjectActivity, GetMoreActivities, FilterActivities, AddCommentToList>;

#pragma once

#include "model/comments.h"

#include <QList>

namespace model {

/// The page of comments embedded in an issue's fields under "comment".
struct Comment
{
    /// Empty (no list) when the page has no "comments"; changeable: its length is the comment count.
    std::optional<QList<Comments>> comments;

    static Comment fromJson(const boost::json::value &json);
};

} // namespace model

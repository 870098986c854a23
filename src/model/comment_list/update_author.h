#pragma once

#include "model/comment_list/comment_author.h"

namespace model::comment_list {

/// Who changed a comment last: a type of its own with the writer's members.
struct UpdateAuthor : CommentAuthor
{
    static UpdateAuthor fromJson(const boost::json::value &json);
};

} // namespace model::comment_list

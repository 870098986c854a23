/*
 * Reads the last editor by wrapping what CommentAuthor reads from the same JSON.
 */
#include "model/comment_list/update_author.h"

namespace model::comment_list {

UpdateAuthor UpdateAuthor::fromJson(const boost::json::value &json)
{
    return UpdateAuthor{CommentAuthor::fromJson(json)};
}

} // namespace model::comment_list

/*
 * Reads the embedded comment page, keeping just its "comments" list.
 */
#include "model/comment.h"

#include "model/json_reader.h"

namespace model {

Comment Comment::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Comment");
    return Comment{r.optionalList<Comments>("comments")};
}

} // namespace model

/*
 * Reads one comment with its nested records and writes it back under the same ten keys. Author,
 * last editor, visibility and properties each have their own type, which does the reading and
 * writing of that part.
 */
#include "model/comment_list/comment_list.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::comment_list {

CommentList CommentList::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CommentList");
    CommentList comment;
    comment.self = r.text("self");
    comment.id = r.text("id");
    comment.author = r.record<CommentAuthor>("author");
    comment.body = r.text("body");
    comment.renderedBody = r.text("renderedBody");
    // Read as an optional list, so a missing "properties" stays distinct from an empty one.
    comment.properties = r.optionalList<Properties>("properties");
    comment.updateAuthor = r.record<UpdateAuthor>("updateAuthor");
    comment.visibility = r.record<Visibility>("visibility");
    comment.created = r.text("created");
    comment.updated = r.text("updated");
    return comment;
}

// That distinction is carried into the output: no list is passed on as a JSON null, an empty list
// as an empty array.
boost::json::object CommentList::toJson() const
{
    return JsonWriter(10)
        .add("self", self)
        .add("id", id)
        .add("author", author)
        .add("body", body)
        .add("renderedBody", renderedBody)
        .add("updateAuthor", updateAuthor)
        .add("created", created)
        .add("updated", updated)
        .add("visibility", visibility)
        .add("properties", properties ? boost::json::value(JsonWriter::array(*properties)) : boost::json::value())
        .take();
}

} // namespace model::comment_list

/*
 * Converts one comment between JSON and the struct, passing the author and the rich text to Actor
 * and Body.
 */
#include "model/assets/response/comment_activity.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

CommentActivity CommentActivity::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CommentActivity");
    CommentActivity record;
    record.workspaceId = r.text("workspaceId");
    record.globalId = r.text("globalId");
    record.created = r.text("created");
    record.updated = r.text("updated");
    record.id = r.text("id");
    // Actor and Body apply their own checks, so a body with a node that is not an object fails the
    // read of the whole comment.
    record.actor = r.record<Actor>("actor");
    record.role = r.integer("role");
    record.body = r.record<Body>("body");
    record.objectId = r.text("objectId");
    record.canEdit = r.flag("canEdit");
    record.canDelete = r.flag("canDelete");
    return record;
}

boost::json::object CommentActivity::toJson() const
{
    JsonWriter w(11);
    w.add("workspaceId", workspaceId);
    w.add("globalId", globalId);
    w.add("created", created);
    w.add("updated", updated);
    w.add("id", id);
    // An absent actor or body leaves its key out, while the other nine fields are written as null.
    // A comment with no field set gives nine keys.
    if (actor)
        w.add("actor", actor);
    w.add("role", role);
    if (body)
        w.add("body", body);
    w.add("objectId", objectId);
    w.add("canEdit", canEdit);
    w.add("canDelete", canDelete);
    return w.take();
}

} // namespace model::assets::response

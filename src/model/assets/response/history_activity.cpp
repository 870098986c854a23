/*
 * Converts one recorded change between JSON and the struct, with the old and new values held as
 * text.
 */
#include "model/assets/response/history_activity.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

HistoryActivity HistoryActivity::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "HistoryActivity");
    HistoryActivity record;
    record.actor = r.record<Actor>("actor");
    record.id = r.text("id");
    record.affectedAttribute = r.text("affectedAttribute");
    // Both values must be texts, whatever the attribute's own type: a change from 5 to 6 has to
    // arrive as "5" and "6", as bare numbers fail the read.
    record.oldValue = r.text("oldValue");
    record.newValue = r.text("newValue");
    record.type = r.integer("type");
    record.created = r.text("created");
    record.objectId = r.text("objectId");
    return record;
}

boost::json::object HistoryActivity::toJson() const
{
    JsonWriter w(8);
    // An absent actor drops its key; the seven other keys are always written.
    if (actor)
        w.add("actor", actor);
    w.add("id", id);
    w.add("affectedAttribute", affectedAttribute);
    w.add("oldValue", oldValue);
    w.add("newValue", newValue);
    w.add("type", type);
    w.add("created", created);
    w.add("objectId", objectId);
    return w.take();
}

} // namespace model::assets::response

/*
 * Reads and writes the author record that history and comment entries carry.
 */
#include "model/assets/response/actor.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

Actor Actor::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Actor");
    Actor record;
    // These are strict reads: a key sent as the number 42 fails instead of becoming "42".
    record.avatarUrl = r.text("avatarUrl");
    record.displayName = r.text("displayName");
    record.name = r.text("name");
    record.key = r.text("key");
    record.emailAddress = r.text("emailAddress");
    record.isDeleted = r.flag("isDeleted");
    return record;
}

boost::json::object Actor::toJson() const
{
    // Nothing here is conditional, so an Actor with no field set still gives six keys, each
    // holding null.
    JsonWriter w(6);
    w.add("avatarUrl", avatarUrl);
    w.add("displayName", displayName);
    w.add("name", name);
    w.add("key", key);
    w.add("emailAddress", emailAddress);
    w.add("isDeleted", isDeleted);
    return w.take();
}

} // namespace model::assets::response

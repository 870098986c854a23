/*
 * Reads and writes the owner of a filter. Both directions use the same six keys, so a key changed
 * in one must change in the other.
 */
#include "model/saved_filter/owner.h"

#include "model/json_writer.h"
#include "model/lenient_reads.h"

namespace model {

Owner Owner::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Owner");
    Owner owner;
    owner.self = r.text("self");
    owner.key = r.text("key");
    owner.name = r.text("name");
    // A value that is not an object leaves avatarUrls empty, whereas a wrong kind in a text member
    // fails the owner.
    owner.avatarUrls = objectRecord<AvatarUrls>(r, "avatarUrls");
    owner.displayName = r.text("displayName");
    owner.active = r.flag("active");
    return owner;
}

boost::json::object Owner::toJson() const
{
    return JsonWriter(6)
        .add("self", self)
        .add("key", key)
        .add("name", name)
        .add("avatarUrls", avatarUrls)
        .add("displayName", displayName)
        .add("active", active)
        .take();
}

} // namespace model

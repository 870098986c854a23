/*
 * Reads, writes and hashes one share of a filter. The nested user and group are optional, and a
 * share can have neither. Identity rests on id alone, in the hash as in equality.
 */
#include "model/saved_filter/share_permissions.h"

#include "model/json_writer.h"
#include "model/lenient_reads.h"
#include "model/props_hash.h"

namespace model {

SharePermissions SharePermissions::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SharePermissions");
    SharePermissions permissions;
    // Read through asText, so the id is kept as text even when the answer holds a number.
    permissions.id = r.asText("id");
    permissions.type = r.text("type");
    permissions.user = objectRecord<JiraUser>(r, "user");
    permissions.group = objectRecord<Group>(r, "group");
    permissions.view = r.flag("view");
    permissions.edit = r.flag("edit");
    return permissions;
}

boost::json::object SharePermissions::toJson() const
{
    return JsonWriter(6)
        .add("id", id)
        .add("type", type)
        .add("user", user)
        .add("group", group)
        .add("view", view)
        .add("edit", edit)
        .take();
}

// Shares with equal ids must hash alike, so a field added to props() may join the hash, but never
// a field that equality ignores.
std::size_t qHash(const SharePermissions &permissions, std::size_t seed)
{
    return propsHash(seed, permissions.id);
}

} // namespace model

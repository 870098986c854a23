/*
 * Reads, writes, copies and hashes an issue type. Reading takes in more than writing gives out,
 * and the selection mark belongs to neither.
 */
#include "model/issue_type.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/props_hash.h"

namespace model {

IssueType IssueType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssueType");
    IssueType type;
    type.self = r.text("self");
    type.id = r.text("id");
    type.description = r.text("description");
    type.iconUrl = r.text("iconUrl");
    type.name = r.text("name");
    type.avatar = r.record<AvatarUrls>("avatar");
    type.statuses = r.list<Status>("statuses");
    type.subtask = r.flag("subtask");
    type.avatarId = r.integer("avatarId");
    return type;
}

boost::json::object IssueType::toJson() const
{
    // avatar, statuses and isSelected are not written, so a type read back from this object has
    // lost them.
    return JsonWriter(7)
        .add("self", self)
        .add("id", id)
        .add("description", description)
        .add("iconUrl", iconUrl)
        .add("name", name)
        .add("subtask", subtask)
        .add("avatarId", avatarId)
        .take();
}

// Without an argument this is a plain copy; a mark can be set to true or false, but not emptied.
IssueType IssueType::copyWith(OptBool isSelected) const
{
    IssueType copy(*this);
    if (isSelected)
        copy.isSelected = isSelected;
    return copy;
}

std::size_t qHash(const IssueType &type, std::size_t seed)
{
    // Must match props(), which is id alone: a type with the same id but another name or other
    // statuses counts as equal.
    return propsHash(seed, type.id);
}

} // namespace model

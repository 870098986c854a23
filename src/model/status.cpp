/*
 * Reads a workflow status with its nested category and writes it back under the same six keys.
 */
#include "model/status.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/props_hash.h"

namespace model {

Status Status::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Status");
    Status status;
    status.self = r.text("self");
    status.description = r.text("description");
    status.iconUrl = r.text("iconUrl");
    status.name = r.text("name");
    // Statuses read without an id all get the text "null", so they compare equal and share a hash.
    status.id = r.asText("id").value_or(QStringLiteral("null"));
    status.statusCategory = r.record<StatusCategory>("statusCategory");
    return status;
}

boost::json::object Status::toJson() const
{
    return JsonWriter(6)
        .add("self", self)
        .add("description", description)
        .add("iconUrl", iconUrl)
        .add("name", name)
        .add("id", id)
        .add("statusCategory", statusCategory)
        .take();
}

// An empty argument keeps the current mark, so a mark can become false but cannot be removed. The
// mark is not part of toJson.
Status Status::copyWith(OptBool isSelected) const
{
    Status copy(*this);
    if (isSelected)
        copy.isSelected = isSelected;
    return copy;
}

// Hashes the id alone because operator== compares the id alone; the two must change together.
std::size_t qHash(const Status &status, std::size_t seed)
{
    return propsHash(seed, status.id);
}

} // namespace model

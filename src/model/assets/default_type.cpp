/*
 * Reads and writes an attribute's value kind; the id may arrive as a number or as text, so "3"
 * becomes 3.
 */
#include "model/assets/default_type.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets {

DefaultType DefaultType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "DefaultType");
    return {looseInteger(r, "id"), r.asText("name")};
}

boost::json::object DefaultType::toJson() const
{
    return JsonWriter(2).add("id", id).add("name", name).take();
}

} // namespace model::assets

/*
 * Flattens link types into picker entries of one phrase each, and writes such an entry as JSON.
 */
#include "model/issue_link_type_response.h"

#include "model/json_writer.h"

namespace model {

boost::json::object IssueLinkTypeResponse::toJson() const
{
    return JsonWriter(3).add("name", name).add("id", id).add("inWard", inWard).take();
}

QList<IssueLinkTypeResponse> IssueLinkTypeResponse::fromLinkTypes(const QList<IssueLinkType> &types)
{
    QList<IssueLinkTypeResponse> entries;
    // Two entries per type is the upper bound: "blocks" with "is blocked by" gives two, "relates
    // to" in both directions gives one.
    entries.reserve(types.size() * 2);
    for (const IssueLinkType &type : types) {
        // Two absent phrases are equal as well and give a single entry without a name.
        if (type.inward != type.outward)
            entries.append(IssueLinkTypeResponse{type.id, type.outward, false});
        entries.append(IssueLinkTypeResponse{type.id, type.inward, true});
    }
    return entries;
}

} // namespace model

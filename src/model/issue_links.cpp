/*
 * Reads, writes and hashes one link between issues. The link type is mandatory, while the outward
 * and the inward issue are optional.
 */
#include "model/issue_links.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/props_hash.h"

namespace model {

IssueLinks IssueLinks::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssueLinks");
    IssueLinks link;
    link.id = r.text("id");
    link.self = r.text("self");
    const boost::json::value *type = r.find("type");
    // type is a plain member with no empty state, so its absence is an error; the dereference
    // below relies on fail not returning.
    if (!type)
        r.fail("type", "an object");
    link.type = Type::fromJson(*type);
    link.outwardIssue = r.record<OutwardIssue>("outwardIssue");
    link.inwardIssue = r.record<InwardIssue>("inwardIssue");
    return link;
}

boost::json::object IssueLinks::toJson() const
{
    return JsonWriter(5)
        .add("id", id)
        .add("type", boost::json::value(type.toJson()))
        .add("outwardIssue", outwardIssue)
        .add("inwardIssue", inwardIssue)
        .add("self", self)
        .take();
}

std::size_t qHash(const IssueLinks &link, std::size_t seed)
{
    // Only id counts, as in props(): links with the same id are equal even when their types or
    // issues differ.
    return propsHash(seed, link.id);
}

} // namespace model

/*
 * Reads a saved filter with its owner, shares, shared users and subscriptions, and writes it back
 * under the same keys. Nested records go through the lenient helpers, which yield nothing for a
 * value of the wrong kind, while plain text members are read strictly. Filters are hashed by id,
 * as they are compared.
 */
#include "model/saved_filter/single_filter.h"

#include "model/json_writer.h"
#include "model/lenient_reads.h"
#include "model/props_hash.h"

namespace model {

SingleFilter SingleFilter::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SingleFilter");
    SingleFilter filter;
    filter.self = r.text("self");
    filter.id = r.asText("id");
    filter.name = r.text("name");
    filter.description = r.text("description");
    filter.owner = objectRecord<Owner>(r, "owner");
    filter.jql = r.text("jql");
    filter.viewUrl = r.text("viewUrl");
    filter.searchUrl = r.text("searchUrl");
    filter.favourite = r.flag("favourite");
    filter.editable = r.flag("editable");
    // Both members have the same page type and are read independently, so one can be empty while
    // the other is filled.
    filter.sharedUsers = objectRecord<SharedUsersSubscriptions>(r, "sharedUsers");
    filter.subscriptions = objectRecord<SharedUsersSubscriptions>(r, "subscriptions");
    // The helper's empty result is turned into an empty list, so callers need not tell "no shares"
    // from "no usable list".
    filter.sharePermissions = objectElements<SharePermissions>(r, "sharePermissions").value_or(QList<SharePermissions>());
    return filter;
}

boost::json::object SingleFilter::toJson() const
{
    // The number passed to the writer matches the members added below; keep them in step when
    // adding one.
    return JsonWriter(13)
        .add("self", self)
        .add("id", id)
        .add("name", name)
        .add("description", description)
        .add("owner", owner)
        .add("jql", jql)
        .add("viewUrl", viewUrl)
        .add("searchUrl", searchUrl)
        .add("favourite", favourite)
        .add("editable", editable)
        .add("sharedUsers", sharedUsers)
        .add("subscriptions", subscriptions)
        .add("sharePermissions", sharePermissions)
        .take();
}

// Two filters with the same id are one key in a hash container, even when their names or queries
// differ.
std::size_t qHash(const SingleFilter &filter, std::size_t seed)
{
    return propsHash(seed, filter.id);
}

} // namespace model

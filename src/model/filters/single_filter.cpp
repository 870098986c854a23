/*
 * Reads a saved filter: plain values into optional members, the owner through JiraUser.
 */
#include "model/filters/single_filter.h"

#include "model/json_reader.h"

namespace model {

SingleFilter SingleFilter::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SingleFilter");
    SingleFilter filter;
    filter.self = r.text("self");
    filter.id = r.asText("id");
    filter.name = r.text("name");
    filter.description = r.text("description");
    filter.owner = r.record<JiraUser>("owner");
    filter.jql = r.text("jql");
    filter.viewUrl = r.text("viewUrl");
    filter.searchUrl = r.text("searchUrl");
    filter.favourite = r.flag("favourite");
    filter.editable = r.flag("editable");
    // These three are taken over as JSON without a check of their shape, so code that uses them
    // must test the kind of value first.
    filter.sharedUsers = r.anyValue("sharedUsers");
    filter.subscriptions = r.anyValue("subscriptions");
    filter.sharePermissions = r.anyValue("sharePermissions");
    return filter;
}

} // namespace model

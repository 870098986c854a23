#include "model/saved_filter/shared_users_subscriptions.h"

#include "model/json_writer.h"
#include "model/lenient_reads.h"

namespace model {

SharedUsersSubscriptions SharedUsersSubscriptions::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SharedUsersSubscriptions");
    SharedUsersSubscriptions page;
    page.size = truncatedNumber(r, "size", true);
    page.maxResults = truncatedNumber(r, "maxResults", true);
    page.startIndex = truncatedNumber(r, "startIndex", true);
    page.endIndex = truncatedNumber(r, "endIndex", true);
    page.items = objectElements<JiraUser>(r, "items").value_or(QList<JiraUser>());
    return page;
}

boost::json::object SharedUsersSubscriptions::toJson() const
{
    return JsonWriter(5)
        .add("size", size)
        .add("maxResults", maxResults)
        .add("startIndex", startIndex)
        .add("endIndex", endIndex)
        .add("items", items)
        .take();
}

} // namespace model

/*
 * Reads one page of users from either of two key spellings and writes it in camel case only. A
 * page that was written here is therefore read back through the second spelling.
 */
#include "model/saved_filter/shared_users_subscriptions.h"

#include "model/json_writer.h"
#include "model/lenient_reads.h"

namespace model {

namespace {

// Jira writes the page keys with hyphens; the stored form (and older answers) use camel case.
OptInt pageNumber(const JsonReader &r, std::string_view jiraKey, std::string_view storedKey)
{
    // The hyphenated key wins when r.has reports it, and the other is then not tried. Both
    // {"max-results": 50} and {"maxResults": 50} give 50.
    return r.has(jiraKey) ? truncatedNumber(r, jiraKey, true) : truncatedNumber(r, storedKey, true);
}

} // namespace

SharedUsersSubscriptions SharedUsersSubscriptions::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SharedUsersSubscriptions");
    SharedUsersSubscriptions page;
    // "size" is spelled the same in both forms, so it needs no second key.
    page.size = truncatedNumber(r, "size", true);
    page.maxResults = pageNumber(r, "max-results", "maxResults");
    page.startIndex = pageNumber(r, "start-index", "startIndex");
    page.endIndex = pageNumber(r, "end-index", "endIndex");
    // A missing list and an empty one become the same empty list, and toJson adds "items" in
    // either case.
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

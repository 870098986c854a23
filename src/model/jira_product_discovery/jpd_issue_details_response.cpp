/*
 * Flattens the nested answer about one idea into a single record. The reader takes the key and
 * description from "issue", the comments and links from its "meta", and the issue types and
 * statuses from two maps at the root. The helpers replace a missing or wrongly typed level by an
 * empty object or list, so the reading code needs no checks between levels. Only the root itself
 * has to be an object.
 */
#include "model/jira_product_discovery/jpd_issue_details_response.h"

#include "model/json_reader.h"

#include <boost/json.hpp>

namespace model::jpd_details {

namespace {

namespace json = boost::json;

// Returns a reference, so the fallback is a static object that outlives the call; a local one
// would dangle. Lookups in the empty fallback find nothing, which lets calls be chained.
const json::object &objectAt(const json::object &object, std::string_view key)
{
    static const json::object none;
    const json::value *found = object.if_contains(key);
    return found && found->is_object() ? found->get_object() : none;
}

const json::array &arrayAt(const json::object &object, std::string_view key)
{
    static const json::array none;
    const json::value *found = object.if_contains(key);
    return found && found->is_array() ? found->get_array() : none;
}

QString textAt(const json::object &object, std::string_view key)
{
    const json::value *found = object.if_contains(key);
    return found && !found->is_null() ? JsonReader::textForm(*found) : QString();
}

// A missing or non-numeric "count" reads as 0.
int countAt(const json::object &object)
{
    const json::value *found = object.if_contains("count");
    return found && found->is_number() ? found->to_number<int>() : 0;
}

// Tells a missing end of a link from one with empty members: no object gives none, {} gives an
// issue with five empty texts.
std::optional<JPDIssueLinkIssue> linkIssue(const json::object &link, std::string_view key)
{
    const json::value *found = link.if_contains(key);
    if (!found || !found->is_object())
        return std::nullopt;
    const json::object &issue = found->get_object();
    return JPDIssueLinkIssue{textAt(issue, "id"), textAt(issue, "key"), textAt(issue, "summary"),
                             textAt(issue, "issueTypeId"), textAt(issue, "statusId")};
}

} // namespace

JPDIssueDetailsResponse JPDIssueDetailsResponse::fromJson(const boost::json::value &answer)
{
    const JsonReader r(answer, "JPDIssueDetailsResponse");
    const json::object &root = r.object();
    JPDIssueDetailsResponse details;
    const json::object &issue = objectAt(root, "issue");
    // An id sent as text is not converted and leaves the default 0.
    if (const json::value *id = issue.if_contains("id"); id && id->is_number())
        details.id = id->to_number<qint64>();
    details.key = textAt(issue, "key");
    // Without the key the description stays a JSON null, the same as when null was received.
    if (const json::value *description = objectAt(issue, "fields").if_contains("description"))
        details.description = *description;
    const json::object &meta = objectAt(issue, "meta");
    const json::object &comments = objectAt(meta, "comments");
    // The count is read from the answer, not from the list, so it can differ from the number of
    // comments kept below.
    details.commentCount = countAt(comments);
    // The "body" test is needed because at() throws for a missing key; such a comment gets a null
    // body.
    for (const json::value &entry : arrayAt(comments, "comments"))
        if (const json::object *comment = entry.if_object())
            details.comments.append(JPDIssueComment{textAt(*comment, "id"), textAt(*comment, "author"),
                                                    textAt(*comment, "created"), textAt(*comment, "updated"),
                                                    comment->contains("body") ? comment->at("body") : json::value()});
    const json::object &links = objectAt(meta, "issueLinks");
    details.linkCount = countAt(links);
    for (const json::value &entry : arrayAt(links, "links"))
        if (const json::object *link = entry.if_object())
            details.links.append(JPDIssueLink{textAt(*link, "id"), textAt(*link, "typeName"), linkIssue(*link, "inwardIssue"),
                                              linkIssue(*link, "outwardIssue")});
    // Entries are filed under the map's own key, not under the "id" inside the record, so lookups
    // must use the former.
    for (const auto &entry : objectAt(root, "issueTypes"))
        if (const json::object *type = entry.value().if_object())
            details.issueTypes.insert(JsonReader::toQString(entry.key()),
                                      {textAt(*type, "id"), textAt(*type, "name"), textAt(*type, "iconUrl")});
    for (const auto &entry : objectAt(root, "statuses"))
        if (const json::object *status = entry.value().if_object()) {
            // The category id must be a number; a missing category, or an id sent as text, gives
            // -1.
            const json::value *category = objectAt(*status, "statusCategory").if_contains("id");
            details.statuses.insert(JsonReader::toQString(entry.key()),
                                    {textAt(*status, "id"), textAt(*status, "name"),
                                     category && category->is_number() ? category->to_number<int>() : -1});
        }
    return details;
}

} // namespace model::jpd_details

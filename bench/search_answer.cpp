/*
 * Generates search answers as JSON text from counters alone, so the same arguments give the same
 * text. The full answer is put together from the inside out: users and custom values go into an
 * issue, issues into a list, and the list into a page that is serialized once at the end. The lean
 * answer skips those builders and writes its few fields directly, but shares the page wrapper and
 * the numbering of ids and keys. The site string is passed down to each builder that writes links.
 */
#include "search_answer.h"

#include <boost/json/serialize.hpp>

namespace bench {

namespace {

// The number alone decides the user: the same n gives the same name, key and avatars wherever it
// appears, so one person can recur across issues as assignee, author or field value.
boost::json::object user(const std::string &site, int n)
{
    const std::string name = "user" + std::to_string(n);
    return {{"self", site + "/rest/api/2/user?username=" + name},
            {"name", name},
            {"key", "JIRAUSER" + std::to_string(10000 + n)},
            {"emailAddress", name + "@example.com"},
            {"avatarUrls",
             {{"48x48", site + "/secure/useravatar?avatarId=" + std::to_string(n)},
              {"24x24", site + "/secure/useravatar?size=small&avatarId=" + std::to_string(n)},
              {"16x16", site + "/secure/useravatar?size=xsmall&avatarId=" + std::to_string(n)},
              {"32x32", site + "/secure/useravatar?size=medium&avatarId=" + std::to_string(n)}}},
            {"displayName", "User Number " + std::to_string(n)},
            {"active", true},
            {"timeZone", "Europe/Berlin"}};
}

// The last digit of the field number picks the kind of value, so a field keeps its kind across
// issues, as a real custom field would. The default 150 fields give 15 each of kinds 0 to 7 and 30
// booleans.
boost::json::value customValue(const std::string &site, int issue, int field)
{
    switch (field % 10) {
    case 0:
        // The one kind that also depends on the issue: issue 2, field 10 gives 2010. The texts
        // stay distinct while field numbers are below 1000.
        return boost::json::value("Free text value " + std::to_string(issue * 1000 + field));
    case 1:
        return boost::json::value(double(field) + 0.5);
    case 2:
        return boost::json::object{{"self", site + "/rest/api/2/customFieldOption/" + std::to_string(field)},
                                   {"value", "Option " + std::to_string(field)},
                                   {"id", std::to_string(10000 + field)}};
    case 3:
        return boost::json::array{"label-a", "label-b", "label-" + std::to_string(field)};
    case 4:
        // The field is present with a null value, which a reader must handle differently from a
        // missing key.
        return boost::json::value(nullptr);
    case 5:
        // Splits this kind in two: 5, 25 and 45 give a whole user object, 15, 35 and 55 just a
        // user name. Of 150 fields, 8 are objects and 7 are names.
        return field % 20 == 5 ? boost::json::value(user(site, field)) : boost::json::value("user" + std::to_string(field));
    case 6:
        return boost::json::value(field * 3);
    case 7:
        return boost::json::value("2024-03-08");
    default:
        // Digits 8 and 9 end here, and the parity makes 8 true and 9 false.
        return boost::json::value(field % 2 == 0);
    }
}

// Fills the standard fields first, then appends the custom ones, and moves the whole object into
// the issue. n counts from 0 and drives the ids, the key and the choice of people.
boost::json::object issue(const std::string &site, int n, int customFields)
{
    boost::json::object fields;
    fields["summary"] = "Issue number " + std::to_string(n) + " needs attention";
    // Boost.JSON turns a braced list into an object when each element is a pair that starts with a
    // string, and into an array otherwise. The nested braces here and below rely on that rule, so
    // an element that is not such a pair would change the type of the whole value.
    fields["status"] = {{"self", site + "/rest/api/2/status/3"},
                        {"description", "In progress"},
                        {"iconUrl", site + "/images/icons/statuses/inprogress.png"},
                        {"name", "In Progress"},
                        {"id", "3"},
                        {"statusCategory",
                         {{"self", site + "/rest/api/2/statuscategory/4"},
                          {"id", 4},
                          {"key", "indeterminate"},
                          {"colorName", "yellow"},
                          {"name", "In Progress"}}}};
    fields["priority"] = {{"self", site + "/rest/api/2/priority/3"},
                          {"iconUrl", site + "/images/icons/priorities/medium.svg"},
                          {"name", "Medium"},
                          {"id", "3"}};
    fields["issuetype"] = {{"self", site + "/rest/api/2/issuetype/10001"},
                           {"id", "10001"},
                           {"description", "A task that needs to be done."},
                           {"iconUrl", site + "/secure/viewavatar?size=xsmall&avatarId=10318"},
                           {"name", "Task"},
                           {"subtask", false},
                           {"avatarId", 10318}};
    fields["project"] = {{"self", site + "/rest/api/2/project/10000"},
                         {"id", "10000"},
                         {"key", "OPS"},
                         {"name", "Operations"},
                         {"projectTypeKey", "software"}};
    // Assignees cycle through users 0 to 6 and reporters through 10 to 14, so the two are never
    // the same person: n = 8 gives user1 and user13.
    fields["assignee"] = user(site, n % 7);
    fields["reporter"] = user(site, n % 5 + 10);
    fields["duedate"] = "2024-03-08";
    fields["votes"] = {{"self", site + "/rest/api/2/issue/OPS-1/votes"}, {"votes", 1}, {"hasVoted", false}};
    fields["watches"] = {{"self", site + "/rest/api/2/issue/OPS-1/watchers"},
                         {"watchCount", 2},
                         {"isWatching", true}};
    boost::json::array attachments;
    for (int a = 0; a < 2; ++a) {
        // Ten numbers are set aside per issue, so n = 3 gives attachments 30 and 31. More than ten
        // attachments would run into the next issue's ids.
        attachments.push_back({{"self", site + "/rest/api/2/attachment/" + std::to_string(n * 10 + a)},
                               {"id", std::to_string(n * 10 + a)},
                               {"filename", "screenshot-" + std::to_string(a) + ".png"},
                               {"author", user(site, a)},
                               {"created", "2024-03-05T10:15:30.000+0100"},
                               {"size", 204800 + a},
                               {"mimeType", "image/png"},
                               {"content", site + "/secure/attachment/" + std::to_string(n * 10 + a)},
                               {"thumbnail", site + "/secure/thumbnail/" + std::to_string(n * 10 + a)}});
    }
    fields["attachment"] = std::move(attachments);
    boost::json::array comments;
    for (int c = 0; c < 3; ++c) {
        // A hundred numbers are set aside per issue: n = 3 gives comments 300 to 302. The links
        // use the bare counter instead and repeat from issue to issue.
        comments.push_back({{"self", site + "/rest/api/2/issue/1/comment/" + std::to_string(c)},
                            {"id", std::to_string(n * 100 + c)},
                            {"author", user(site, c)},
                            {"body", "This is comment " + std::to_string(c) + " with some *wiki* markup and a link."},
                            {"created", "2024-03-05T10:15:30.000+0100"},
                            {"updated", "2024-03-05T10:15:30.000+0100"}});
    }
    // The counts are written by hand and must follow the loop above, or the answer would announce
    // a different number of comments than it carries.
    fields["comment"] = {{"comments", std::move(comments)}, {"maxResults", 3}, {"total", 3}, {"startAt", 0}};
    boost::json::array links;
    for (int l = 0; l < 2; ++l) {
        // The linked issue is a stub with a summary and a status id, so a reader meets an issue
        // here that lacks most of the usual fields.
        links.push_back({{"id", std::to_string(n * 10 + l)},
                         {"type", {{"id", "10000"}, {"name", "Blocks"}, {"inward", "is blocked by"}, {"outward", "blocks"}}},
                         {"outwardIssue",
                          {{"id", "2"}, {"key", "OPS-2"}, {"fields", {{"summary", "Linked"}, {"status", {{"id", "1"}}}}}}}});
    }
    fields["issuelinks"] = std::move(links);
    // Names run from customfield_10000 upwards, up to customfield_10149 for 150 fields. With a
    // count of 0 the loop adds none.
    for (int f = 0; f < customFields; ++f)
        fields["customfield_" + std::to_string(10000 + f)] = customValue(site, n, f);
    // The id counts from 20000 and the key from 1, so n = 0 is 20000 and OPS-1. The fields are
    // moved because they make up nearly the whole issue, and a copy would duplicate them all.
    return {{"expand", "operations,versionedRepresentations,editmeta,changelog,renderedFields"},
            {"id", std::to_string(20000 + n)},
            {"self", site + "/rest/api/2/issue/" + std::to_string(20000 + n)},
            {"key", "OPS-" + std::to_string(n + 1)},
            {"fields", std::move(fields)}};
}

// Wraps the issues as a complete result: the page size and the total both equal the number sent,
// so nothing is left to fetch. An empty list gives a valid page with counts of 0.
std::string page(boost::json::array issues)
{
    // Taken before the array is moved into the object below.
    const std::size_t count = issues.size();
    return boost::json::serialize(boost::json::object{
        {"expand", "schema,names"}, {"startAt", 0}, {"maxResults", count}, {"total", count}, {"issues", std::move(issues)}});
}

} // namespace

std::string searchAnswer(int issues, int customFields, const std::string &site)
{
    boost::json::array list;
    for (int n = 0; n < issues; ++n)
        list.push_back(issue(site, n, customFields));
    return page(std::move(list));
}

std::string leanSearchAnswer(int issues, const std::string &site)
{
    boost::json::array list;
    for (int n = 0; n < issues; ++n) {
        // The same cycle of seven names as the assignees of the full answer: n = 10 gives user3 in
        // both. The display names differ, though, and all seven share one avatar address here.
        const std::string name = "user" + std::to_string(n % 7);
        list.push_back({{"id", std::to_string(20000 + n)},
                        {"key", "OPS-" + std::to_string(n + 1)},
                        {"fields",
                         {{"summary", "Issue number " + std::to_string(n) + " needs attention"},
                          {"status", {{"id", "3"}, {"name", "In Progress"}}},
                          {"assignee",
                           {{"name", name},
                            {"displayName", "User " + name},
                            {"avatarUrls", {{"48x48", site + "/secure/useravatar?avatarId=1"}}}}}}}});
    }
    return page(std::move(list));
}

} // namespace bench

/*
 * Registers the tenant, gateway and issue routes of a fake Jira site and builds their JSON
 * answers. install() loads the seed file into one shared BusinessProject, which its handlers keep
 * alive and read on later requests. A gateway request goes through gateway(), which picks the
 * answer by operation name and takes it from the site's store if there is one, else from the seed
 * file and the rows listPage() and row() generate. Without a store, creating an issue raises the
 * shared row count, so later list pages include the new row.
 */
#include "support/fake_jira/business_project_routes.h"

#include "support/fake_jira/business_list_rows.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

namespace json = boost::json;

// The status goes into the error's extensions inside the body; gateway() does not pass it on as
// the status of the HTTP answer.
json::object graphqlError(const std::string &message, int status)
{
    return json::object{{"errors", json::array{json::object{
                                       {"message", message},
                                       {"extensions", {{"statusCode", status}, {"errorType", "INVALID_INPUT"}}}}}},
                        {"data", nullptr}};
}

// No body, a body that is no object and variables that are no object all give an empty object, so
// callers can look up keys without checking the request first.
json::object variablesOf(const RecordedRequest &request)
{
    const auto body = RouteHelpers::body(request);
    const json::value *variables = body && body->is_object() ? body->as_object().if_contains("variables") : nullptr;
    return variables && variables->is_object() ? variables->as_object() : json::object();
}

// Builds the row from its number alone, so the same n gives the same issue on each request and
// nothing has to be stored. With project key "BP", n = 7 gives key BP-7, issue id 10007 and 7 % 3
// = 1 comment.
json::object row(const BusinessProject &project, int n)
{
    const std::string key = project.projectKey.toStdString() + "-" + std::to_string(n);
    const std::string issueId = std::to_string(10000 + n);
    json::array fields{
        json::object{{"fieldId", "summary"}, {"name", "Summary"}, {"aliasFieldId", nullptr}, {"type", "summary"},
                     {"text", "Business item " + std::to_string(n)}, {"__typename", "JiraSingleLineTextField"}},
        json::object{{"fieldId", "issuekey"}, {"name", "Key"}, {"aliasFieldId", nullptr}, {"type", "issuekey"},
                     {"text", key}, {"__typename", "JiraSingleLineTextField"}},
        json::object{{"fieldId", "status"}, {"name", "Status"}, {"aliasFieldId", nullptr}, {"type", "status"},
                     {"status",
                      {{"name", "To Do"}, {"statusId", "10000"},
                       {"statusCategory", {{"statusCategoryId", "2"}, {"__typename", "JiraStatusCategory"}}},
                       {"__typename", "JiraStatus"}}},
                     {"__typename", "JiraStatusField"}}};
    return json::object{
        {"node",
         {{"id", "ari:cloud:jira:" + project.cloudId.toStdString() + ":issue/" + issueId},
          {"issueId", 10000 + n},
          {"childSummary", {{"hasChildren", false}, {"totalCount", 0}, {"__typename", "JiraChildIssuesSummary"}}},
          {"commentSummary", {{"totalCount", n % 3}, {"hasUnreadComment", false}, {"__typename", "JiraCommentSummary"}}},
          {"fields", std::move(fields)},
          {"__typename", "JiraIssue"}}},
        {"__typename", "JiraWorkManagementViewItemEdge"}};
}

// One page of rows after the cursor (the index of the last row sent, as text).
json::object listPage(const BusinessProject &project, const json::object &variables)
{
    const json::value *first = variables.if_contains("first");
    const json::value *after = variables.if_contains("after");
    // A missing or non-integer page size falls back to 50 rows.
    const int size = first && first->is_int64() ? int(first->as_int64()) : 50;
    // Rows count from 1, so the index of the last row sent is also the number of rows to skip. The
    // cursor has to be the text of a number, as endCursor is, because std::stoi throws on other
    // text.
    const int start = after && after->is_string() ? std::stoi(std::string(after->as_string())) : 0;
    json::array edges;
    for (int n = start + 1; n <= project.rowCount && n <= start + size; ++n)
        edges.push_back(row(project, n));
    // Capped at the row count so that paging ends. With 120 rows and pages of 50, cursor 50 sends
    // rows 51 to 100 and hasNextPage is true; cursor 100 sends rows 101 to 120, last is 120 and
    // hasNextPage is false.
    const int last = std::min(project.rowCount, start + size);
    return json::object{
        {"data",
         {{"jira",
           {{"list",
             {{"edges", std::move(edges)},
              {"pageInfo",
               {{"hasNextPage", last < project.rowCount},
                {"endCursor", std::to_string(last)},
                {"__typename", "PageInfo"}}},
              {"__typename", "JiraWorkManagementViewItemConnection"}}},
            {"__typename", "JiraQuery"}}}}}};
}

QString textOf(const json::object &variables, const char *key)
{
    const json::value *value = variables.if_contains(key);
    return value && value->is_string() ? QString::fromUtf8(value->as_string().c_str()) : QString();
}

// A site with a store answers from it: the rows its query finds, the fields and
// filter values of the project's issues; a site without one answers the seed file.
FakeResponse gateway(FakeJira &jira, const BusinessProject &project, const RecordedRequest &request)
{
    const QString operation = request.queryValue(QStringLiteral("operation"));
    const json::object variables = variablesOf(request);
    const json::value *cloudId = variables.if_contains("cloudId");
    const bool knownSite = cloudId && cloudId->is_string() && cloudId->as_string() == project.cloudId.toStdString();
    const SeedData *store = jira.seed();
    // Answered ahead of the cloud id check, so this operation works without a cloudId variable.
    // With a store the request names the project; the seed file's fields are sent whatever project
    // is named.
    if (operation == u"JiraBusinessAvailableFieldsListView")
        return RouteHelpers::answer(jira, store ? BusinessListRows::availableFields(*store, textOf(variables, "projectKey"))
                                                : project.availableFields);
    if (!knownSite)
        return RouteHelpers::answer(jira, graphqlError("The cloud id does not belong to this site", 403));
    if (operation == u"JWMListViewItems")
        return RouteHelpers::answer(jira, store ? BusinessListRows::page(*store, variables,
                                                                         RouteHelpers::caller(jira, request), jira.now())
                                                : listPage(project, variables));
    // Unlike the available fields, these values are for the seeded project, not for one named in
    // the variables.
    if (operation == u"JWMInitialFilterFieldValues")
        return RouteHelpers::answer(jira, store ? BusinessListRows::filterValues(*store, project.projectKey)
                                                : project.filterValues);
    return RouteHelpers::answer(jira, graphqlError("Unknown operation", 400));
}

} // namespace

// The returned project is the object the handlers use, so a rowCount the caller changes shows in
// later list pages of a site without a store.
std::shared_ptr<BusinessProject> BusinessProjectRoutes::install(FakeJira &jira)
{
    const json::object seed = RouteHelpers::seedFile("business_project.json");
    auto project = std::make_shared<BusinessProject>();
    // at() throws on a missing key, so an incomplete seed file fails here and not in a later
    // request.
    project->cloudId = QString::fromStdString(std::string(seed.at("cloudId").as_string()));
    project->projectKey = QString::fromStdString(std::string(seed.at("projectKey").as_string()));
    project->rowCount = int(seed.at("rowCount").as_int64());
    project->availableFields = seed.at("availableFields").as_object();
    project->filterValues = seed.at("filterValues").as_object();
    // The handlers capture by copy, and capturing the reference would copy the FakeJira itself.
    // The pointer keeps them on the live site, which has to outlive them.
    FakeJira *site = &jira;

    jira.route("GET", QStringLiteral("/_edge/tenant_info"), [=](const RecordedRequest &, const RouteParams &) {
        if (!RouteHelpers::isCloud(*site))
            return FakeResponse::jiraError(404, QStringLiteral("Not found"));
        return RouteHelpers::answer(*site, json::object{{"cloudId", project->cloudId.toStdString()}});
    });
    jira.route("POST", QStringLiteral("/rest/gira/1"), [=](const RecordedRequest &request, const RouteParams &) {
        return gateway(*site, *project, request);
    });
    // A site with a store creates and edits its issues there.
    if (jira.seed())
        return project;
    // Whether the routes below exist is settled once, at install, while gateway() asks for the
    // store on each request; a store therefore has to be in place before install() runs.
    jira.route("POST", QStringLiteral("/rest/api/3/issue"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const json::value *fields = body && body->is_object() ? body->as_object().if_contains("fields") : nullptr;
        if (!fields || !fields->is_object() || !fields->as_object().contains("summary"))
            return FakeResponse::jiraError(400, QStringLiteral("You must specify a summary of the issue."));
        // Raising the count first gives the new issue the next number and makes it the last row:
        // after 12 rows it is BP-13 with id 10013, just what row() builds for n = 13. The summary
        // sent is not kept; the row shows its generated text.
        const int n = ++project->rowCount;
        const std::string id = std::to_string(10000 + n);
        const std::string key = project->projectKey.toStdString() + "-" + std::to_string(n);
        return RouteHelpers::answer(
            *site, json::object{{"id", id}, {"key", key}, {"self", "{baseUrl}/rest/api/3/issue/" + id}}, 201);
    });
    // Edits and assignee changes are acknowledged with 204 and alter no row.
    for (const QString &path : {QStringLiteral("/rest/api/3/issue/{key}"), QStringLiteral("/rest/api/3/issue/{key}/assignee")})
        jira.route("PUT", path, [](const RecordedRequest &, const RouteParams &) { return FakeResponse{204, {}, {}}; });
    return project;
}

} // namespace fake_jira

/*
 * Serves the queues, articles, SLA timers and request types of one service desk from a JSON file
 * parsed once at install. serve() registers routes that check the path and body and then answer
 * with a stored member. Without a store the queue counts are stored answers too; with one, they
 * come from running each queue's query as the caller. That choice is made at install, so the
 * site's seed has to be set before it. The handlers share the parsed file and point to the site,
 * which must outlive them.
 */
#include "support/fake_jira/service_desk_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {
// The store's issues a queue holds for the caller: its whole query, or the project's issues its own query finds.
qint64 queueCount(FakeJira &jira, const RecordedRequest &request, const boost::json::object &queue)
{
    // "completeJql" is run as it stands, while a bare "jql" is first limited to the project. The
    // parentheses matter: "a OR b" becomes "project = SD AND (a OR b)", where without them the
    // second half would match issues of other projects.
    const auto *complete = queue.if_contains("completeJql");
    const QString jql = complete ? QString::fromUtf8(complete->as_string().c_str())
                                 : QStringLiteral("project = SD AND (%1)").arg(QString::fromUtf8(queue.at("jql").as_string().c_str()));
    const QString caller = RouteHelpers::caller(jira, request);
    // The search gets the caller, the deployment and the site's clock, so the same queue may count
    // differently for two users.
    const auto found = StoreSearch::run(*jira.seed(), jql, {caller, RouteHelpers::isCloud(jira), jira.now()});
    // The search returns a variant. When it holds something other than a list of issues, the queue
    // counts 0 and the request still succeeds.
    const auto *issues = std::get_if<std::vector<StoreSubject>>(&found);
    return issues ? qint64(issues->size()) : 0;
}
// The request types of the store's service desk ("1", the SD project's), one per page as
// Cloud's paged answer; another desk is not found.
FakeResponse serviceDeskRequestTypesPage(const SeedData &seed, const QString &desk, const RecordedRequest &request)
{
    if (desk != u"1")
        return FakeResponse::jiraError(404, QStringLiteral("The service desk does not exist"));
    boost::json::array types;
    // Icon ids follow the stored order: the first type gets 10090, the second 10091. The whole
    // list is built for each request, so a type keeps its icon id whichever page it is sent on.
    int icon = 10090;
    for (const auto &stored : seed.workflow.at("requestTypes").as_array()) {
        const std::string iconId = std::to_string(icon++);
        const std::string path = "/icons/" + iconId + "/";
        types.push_back(boost::json::object{
            {"id", stored.at("id")},
            {"name", stored.at("name")},
            {"description", stored.at("description")},
            {"serviceDeskId", "1"},
            {"icon", {{"id", iconId}, {"_links", {{"iconUrls", {{"48x48", path + "48"}, {"24x24", path + "24"}}}}}}}});
    }
    // toInt() gives 0 for a missing or unreadable "start", which is the first page.
    const int start = request.queryValue(QStringLiteral("start")).toInt();
    boost::json::array values;
    // A start past the end gives an empty page with size 0, not an error.
    if (start >= 0 && start < int(types.size()))
        values.push_back(types[std::size_t(start)]);
    // With three types, start 1 gives 2 >= 3, so more follow, and start 2 gives 3 >= 3, the last
    // page. An empty list is its own last page.
    const bool last = start + 1 >= int(types.size());
    return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(boost::json::object{
        {"size", values.size()}, {"start", start}, {"limit", 1}, {"isLastPage", last}, {"values", values}})));
}

} // namespace

void ServiceDeskRoutes::install(FakeJira &jira)
{
    // Held by a shared pointer because the handlers outlive this call; each captures a copy of the
    // pointer, not of the parsed file.
    const auto seed = std::make_shared<boost::json::object>(RouteHelpers::seedFile("service_desk.json"));
    // The handlers capture by value, and capturing the reference itself would copy the site. The
    // pointer keeps them all on the same one.
    FakeJira *site = &jira;
    // A resource of the project "SD" only, answering with a seed member.
    const auto serve = [=](const QByteArray &method, const QString &path, const char *member, const char *required) {
        // `member` and `required` are captured as bare pointers, so callers must pass string
        // literals or other text that lives as long as the route.
        site->route(method, path, [=](const RecordedRequest &request, const RouteParams &params) {
            // A path has either {project} or {key}; the missing one falls back to the accepted
            // value, so one test serves both kinds. For "/request/SD-2/sla" the project defaults
            // to "SD" and the key is what fails.
            if (params.value(QStringLiteral("project"), QStringLiteral("SD")) != u"SD"
                || params.value(QStringLiteral("key"), QStringLiteral("SD-1")) != u"SD-1")
                return FakeResponse::jiraError(404, QStringLiteral("No service desk here"));
            // Null asks for no body check, "[]" wants a JSON array, and other text names a member
            // that the body object must contain.
            if (required) {
                const auto body = RouteHelpers::body(request);
                if (!body || (std::string_view(required) == "[]" ? !body->is_array()
                                                                  : !body->is_object()
                                                                        || !body->as_object().contains(required)))
                    return FakeResponse::jiraError(400, QStringLiteral("The request body is not valid"));
            }
            return RouteHelpers::answer(*site, seed->at(member));
        });
    };
    serve("GET", QStringLiteral("/rest/servicedesk/1/servicedesk/{project}/queues/categories"), "cloudQueues", nullptr);
    serve("GET", QStringLiteral("/rest/servicedesk/1/servicedesk/{project}/queues/page"), "dcQueues", nullptr);
    serve("GET", QStringLiteral("/rest/servicedesk/knowledgebase/latest/articles/{key}"), "articles", nullptr);
    serve("GET", QStringLiteral("/rest/servicedeskapi/request/{key}/sla"), "sla", nullptr);
    const QString cloudCounts = QStringLiteral("/rest/servicedesk/1/servicedesk/{project}/queues/issue-counts/refresh");
    const QString dcCounts = QStringLiteral("/rest/servicedesk/1/{project}/webfragments/sections/"
                                            "sd-queues-nav,servicedesk.agent.queues,servicedesk.agent.queues.ungrouped");
    // With no store to search, the counts come from the file. The return keeps the routes below,
    // which dereference the seed, from being installed.
    if (!jira.seed()) {
        serve("POST", cloudCounts, "cloudCounts", "[]");
        serve("POST", dcCounts, "dcCounts", "projectKey");
        return;
    }
    site->route("GET", QStringLiteral("/rest/servicedeskapi/servicedesk/{desk}/requesttype"),
                [site](const RecordedRequest &request, const RouteParams &params) {
                    return serviceDeskRequestTypesPage(*site->seed(), params.value(QStringLiteral("desk")), request);
                });
    // With a store the counts are its issues each queue's query finds for the caller.
    site->route("POST", cloudCounts,
                [=](const RecordedRequest &request, const RouteParams &params) {
                    const auto body = RouteHelpers::body(request);
                    if (params.value(QStringLiteral("project")) != u"SD" || !body || !body->is_array())
                        return FakeResponse::jiraError(400, QStringLiteral("The request body is not valid"));
                    boost::json::object counts;
                    // Walks the file's queues, not the ids asked for. An unknown id is simply
                    // absent from the answer, and one asked twice is counted once.
                    for (const auto &category : seed->at("cloudQueues").at("categories").as_array()) {
                        for (const auto &queue : category.at("queues").as_array()) {
                            // The app names the queues as strings, Jira's own page as numbers.
                            const std::string id = std::to_string(queue.at("id").to_number<qint64>());
                            // Ids are compared as text, so queue 12 is found by both "12" and 12;
                            // entries of other types match nothing.
                            const bool wanted = std::any_of(body->as_array().begin(), body->as_array().end(), [&](const boost::json::value &asked) {
                                return asked.is_string() ? asked.as_string() == id
                                                         : asked.is_number() && std::to_string(asked.to_number<qint64>()) == id;
                            });
                            // The query runs only for queues that were asked for, as each count is
                            // a full search of the store.
                            if (wanted)
                                counts[id] =
                                    boost::json::object{{"issueCount", queueCount(*site, request, queue.as_object())}};
                        }
                    }
                    return RouteHelpers::answer(*site, boost::json::object{{"issueCounts", std::move(counts)}});
                });
    site->route("POST", dcCounts, [=](const RecordedRequest &request, const RouteParams &params) {
        const auto body = RouteHelpers::body(request);
        if (params.value(QStringLiteral("project")) != u"SD" || !body || !body->is_object()
            || !body->as_object().contains("projectKey"))
            return FakeResponse::jiraError(400, QStringLiteral("The request body is not valid"));
        boost::json::array items;
        // Lists every queue in the file; the body must have "projectKey", but its value does not
        // choose among them.
        for (const auto &queue : seed->at("dcQueues").at("queues").as_array()) {
            const std::string id = std::to_string(queue.at("id").to_number<qint64>());
            // Counted once and used twice, so the label and the "count" parameter agree: a queue
            // "Open" with 3 issues is labelled "Open (3)" and carries "3" as text.
            const std::string count = std::to_string(queueCount(*site, request, queue.as_object()));
            items.push_back(boost::json::object{
                {"key", "sd-queue-" + id},
                {"label", std::string(queue.at("name").as_string()) + " (" + count + ")"},
                {"href", "/projects/SD/queues/custom/" + id},
                {"params", {{"count", count}, {"entityId", id}}},
                {"styleClass", "sd-queue"}});
        }
        return RouteHelpers::answer(*site, boost::json::array{boost::json::object{{"label", "Queues"}, {"items", std::move(items)}}});
    });
}

} // namespace fake_jira

/*
 * Registers the HTTP routes with which a FakeJira answers for one discovery project. The handlers
 * share that project through one pointer, so an edit, a deletion or a new rank shows in later
 * answers and to the holder of the pointer that install returns. A handler typically reads the
 * JSON body through bodyAt, checks the project or idea it names, and then calls an answer builder
 * or changes the project. On addresses shared with ordinary issues it first decides whether the
 * request concerns this project and passes it on if not.
 */
#include "support/fake_jira/discovery_routes.h"

#include "support/fake_jira/discovery_gateway.h"
#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fake_jira {

namespace {

namespace json = boost::json;

// Refuses a temporary at compile time: the pointer that bodyAt gives leads into the body, and a
// body passed straight from RouteHelpers::body would be gone at the end of the statement. Handlers
// therefore hold it in a local first.
const json::value *bodyAt(const std::optional<json::value> &&, std::initializer_list<const char *>) = delete;
// Follows the keys down through nested objects, for instance fields, issuetype, id. An absent
// body, a missing key or a step that is not an object gives null. A JSON null at the end of the
// path is a found value and gives a pointer, so callers still have to check the type.
const json::value *bodyAt(const std::optional<json::value> &body, std::initializer_list<const char *> path)
{
    const json::value *value = body ? &*body : nullptr;
    for (const char *key : path) {
        const json::object *object = value ? value->if_object() : nullptr;
        value = object ? object->if_contains(key) : nullptr;
    }
    return value;
}

FakeResponse noSuchProject()
{
    return FakeResponse::jiraError(404, QStringLiteral("No project could be found with that id."));
}

// The dash is part of the test, so that with the key PD an issue PDX-1 is not taken for an idea.
// Only the prefix is looked at; whether the idea exists is for the caller to find out.
bool ownsIdeaKey(const DiscoveryProject &project, const QString &key)
{
    return key.startsWith(project.key + QLatin1Char('-'));
}

// The search shows every idea together with the users, statuses and issue types they name.
json::object searchAnswer(const DiscoveryProject &project)
{
    return json::object{{"issues", project.ideas},
                        {"users", project.users},
                        {"statuses", project.statuses},
                        {"issueTypes", project.issueTypes}};
}

// Makes up as many comments and delivery tickets as the counts in the idea's meta ask for.
// Generated idea 20007 has 3 comments and 1 link (7 % 4 and 7 % 3), so the comments are 30070 to
// 30072 and the link 40070 leads to DEV-70. The factor 10 keeps the ids of neighbouring ideas
// apart as long as no count exceeds 10.
json::object detailsAnswer(const DiscoveryProject &project, const json::object &idea)
{
    // The idea's number again, since ids are 20000 + number: 20013 gives 13. Numbers up to 999
    // come back unchanged.
    const int n = int(idea.at("id").as_int64() % 1000);
    // Comments by the project's people in turn, oldest first, each a document of one paragraph.
    std::vector<std::string> people;
    for (const auto &user : project.users)
        people.emplace_back(user.key());
    json::array comments;
    for (int i = 0; i < idea.at("meta").at("comments").at("count").as_int64(); ++i) {
        const std::string author = people.empty() ? std::string() : people.at(size_t(i) % people.size());
        // i % 7 keeps the day between 2 and 8, a single digit, which the fixed 0 before it relies
        // on.
        const std::string day = "2024-03-0" + std::to_string(2 + i % 7) + "T10:00:00.000+0000";
        // The body is a document serialized to a text, unlike an idea's description, which is an
        // object; a client has to parse it a second time.
        comments.push_back(json::object{
            {"id", std::to_string(30000 + n * 10 + i)},
            {"author", author},
            {"updated", day},
            {"created", day},
            {"body", json::serialize(json::object{
                         {"type", "doc"},
                         {"version", 1},
                         {"content", json::array{json::object{
                                         {"type", "paragraph"},
                                         {"content", json::array{json::object{
                                                         {"type", "text"}, {"text", "Thought " + std::to_string(i + 1) + " on this idea."}}}}}}}})},
            {"updatedAuthor", author}});
    }
    // Its delivery tickets, one per counted link, in the project's statuses in turn.
    json::array links;
    const json::array statusIds{"10300", "10301", "10302"};
    for (int i = 0; i < idea.at("meta").at("issueLinks").at("count").as_int64(); ++i)
        links.push_back(json::object{
            {"typeId", "10000"}, {"typeInward", "is implemented by"}, {"typeOutward", "implements"},
            {"typeName", "Polaris work item link"}, {"id", std::to_string(40000 + n * 10 + i)},
            {"inwardIssue", {{"id", std::to_string(50000 + n * 10 + i)}, {"key", "DEV-" + std::to_string(n * 10 + i)},
                             {"summary", "Deliver part " + std::to_string(i + 1)}, {"isArchived", false},
                             {"issueTypeId", "10400"}, {"statusId", statusIds.at(size_t(i) % statusIds.size())},
                             {"priority", nullptr}}},
            {"outwardIssue", {{"id", std::to_string(idea.at("id").as_int64())}, {"key", idea.at("key")}}}});
    // A copy, so the kept idea retains its plain counts, which the next call reads again.
    json::object issue = idea;
    issue["meta"] = json::object{
        {"comments", {{"count", comments.size()}, {"lastCreated", nullptr}, {"lastCreatedAuthor", nullptr},
                      {"comments", comments}}},
        {"issueLinks", {{"count", links.size()}, {"links", links}}}};
    return json::object{{"issue", std::move(issue)}, {"issueTypes", project.issueTypes}, {"statuses", project.statuses}};
}

// Without issueIds all the progress is given, with an array only the entries whose id it lists as
// text. Asking for 20005 and 20006 gives 20005 alone, since generated idea 6 has no progress. An
// issueIds that is no array, JSON null included, selects nothing.
json::object deliveryAnswer(const DiscoveryProject &project, const json::value *issueIds)
{
    json::object progress;
    for (const auto &entry : project.deliveryProgress) {
        bool asked = !issueIds;
        if (issueIds && issueIds->is_array())
            for (const json::value &id : issueIds->as_array())
                asked = asked || (id.is_string() && id.as_string() == entry.key());
        if (asked)
            progress[entry.key()] = entry.value();
    }
    return json::object{{"ideaToProgressAggregation", std::move(progress)},
                        {"aggregationTimestamp", "2024-03-11T09:00:00.000Z"},
                        {"ideaDateAggregation", json::object{}}};
}

// Derives two changes from the idea's present state, the newer first: a move from Parking lot to
// the current status and, a week earlier, the setting of the summary. Edits are not recorded, so
// the history follows whatever the fields hold now.
json::object historyAnswer(const json::object &idea, const DiscoveryProject &project)
{
    const json::object &fields = idea.at("fields").as_object();
    // An idea may lack a reporter, either because addIdea did not know the account or because an
    // edit cleared it. The stored avatarUrls is a single address, see userRef, and so fits under
    // one size.
    const json::value *reporter = fields.if_contains("reporter");
    const json::object actor{{"avatarUrls", {{"large", reporter ? reporter->at("avatarUrls") : json::value("")}}},
                             {"displayName", reporter ? reporter->at("displayName") : json::value("Demo User")},
                             {"accountId", reporter ? reporter->at("accountId") : json::value(nullptr)}};
    // The idea holds only the status id; its name and category come from the project's statuses,
    // where at() throws on an id the project lacks.
    const std::string status = std::string(fields.at("status").at("id").as_string());
    const json::value &to = project.statuses.at(status);
    json::array nodes{
        json::object{{"fieldId", "status"},
                     {"fieldType", "jira"},
                     {"fieldSchema", {{"type", "status"}, {"customFieldType", nullptr}}},
                     {"timestamp", 1709888400000},
                     {"actor", actor},
                     {"fieldDisplayName", "Status"},
                     {"from", {{"displayValue", "Parking lot"}, {"value", "10300"}, {"categoryId", 2}}},
                     {"to", {{"displayValue", to.at("name")}, {"value", status}, {"categoryId", to.at("statusCategory").at("id")}}}},
        json::object{{"fieldId", "summary"},
                     {"fieldType", "jira"},
                     {"fieldSchema", {{"type", "string"}, {"customFieldType", nullptr}}},
                     {"timestamp", 1709283600000},
                     {"actor", actor},
                     {"fieldDisplayName", "Summary"},
                     {"from", nullptr},
                     {"to", {{"displayValue", fields.at("summary")}, {"value", fields.at("summary")}}}}};
    return json::object{
        {"data",
         {{"viewIssue",
           {{"history", {{"isLast", true}, {"totalCount", nodes.size()}, {"startIndex", 0}, {"nodes", nodes}}}}}}}};
}

// The REST form of an idea: its raw values under "fields", with the project, type and status
// spelt out as Jira's issue resource shows them.
json::object issueOf(const DiscoveryProject &project, const json::object &idea, const QString &version)
{
    // A copy to expand; the kept idea stays in the short form that search and details give out. In
    // the loop below, objects without an accountId, such as the status or an option, look up the
    // empty text, which is no account id, and stay as they are.
    json::object fields = idea.at("fields").as_object();
    // People come as the issue resource shows users, with all their avatar sizes.
    for (auto &entry : fields)
        if (const json::object *person = entry.value().if_object())
            if (const json::value *user = project.users.if_contains(DiscoveryProject::textOf(person->if_contains("accountId")).toStdString()))
                entry.value() = *user;
    // The id has to be read before the full entry replaces the status object. The issue type is
    // kept as a bare id text, so there the value itself is the lookup key.
    const std::string status = std::string(fields.at("status").at("id").as_string());
    fields["status"] = project.statuses.at(status);
    fields["issuetype"] = project.issueTypes.at(std::string(fields.at("issuetype").as_string()));
    fields["project"] = json::object{{"self", "{baseUrl}/rest/api/" + version.toStdString() + "/project/"
                                                  + std::to_string(project.projectId)},
                                     {"id", std::to_string(project.projectId)},
                                     {"key", project.key.toStdString()},
                                     {"name", project.name.toStdString()},
                                     {"projectTypeKey", "product_discovery"}};
    const std::string id = std::to_string(idea.at("id").as_int64());
    return json::object{{"expand", "renderedFields,names,schema,operations,editmeta,changelog"},
                        {"id", id},
                        {"self", "{baseUrl}/rest/api/" + version.toStdString() + "/issue/" + id},
                        {"key", idea.at("key")},
                        {"fields", std::move(fields)}};
}

// Checks the summary, then the type, and reports only the first error. Nothing but the summary
// goes from the request into the idea; addIdea sets status, labels, dates and rank.
FakeResponse createIdea(FakeJira &jira, DiscoveryProject &project, const RecordedRequest &request)
{
    const auto body = RouteHelpers::body(request);
    const json::value *summary = bodyAt(body, {"fields", "summary"});
    const json::value *type = bodyAt(body, {"fields", "issuetype", "id"});
    if (!summary || !summary->is_string() || summary->as_string().empty())
        return RouteHelpers::answer(
            jira, json::object{{"errorMessages", json::array{}}, {"errors", {{"summary", "You must specify a summary of the issue."}}}},
            400);
    // The type id has to be a JSON number, although issueTypes is keyed by text; hence the
    // conversion before the lookup. An id sent as text is refused.
    if (!type || !type->is_int64() || !project.issueTypes.contains(std::to_string(type->as_int64())))
        return RouteHelpers::answer(
            jira, json::object{{"errorMessages", json::array{}}, {"errors", {{"issuetype", "Specify an issue type"}}}}, 400);
    // The caller is known by user name, but ideas refer to people by account id, so the name is
    // looked up among the project's users. Without a match accountId stays empty and the idea gets
    // no reporter or creator.
    const QString caller = RouteHelpers::caller(jira, request);
    QString accountId;
    for (const auto &user : project.users)
        if (DiscoveryProject::textOf(user.value().as_object().if_contains("name")) == caller)
            accountId = DiscoveryProject::textOf(user.value().as_object().if_contains("accountId"));
    const json::object &idea = project.addIdea(DiscoveryProject::textOf(summary), accountId);
    const std::string id = std::to_string(idea.at("id").as_int64());
    return RouteHelpers::answer(jira,
                                json::object{{"id", id}, {"key", idea.at("key")}, {"self", "{baseUrl}/rest/api/3/issue/" + id}},
                                201);
}

/// Jira's refusal of a value of the wrong shape for the field's type; none for a fitting one.
std::optional<std::string> shapeError(const DiscoveryProject &project, const std::string &key, const json::value &value)
{
    // Comes before the test for null, so a summary cannot be cleared: null and the empty text are
    // refused alike.
    if (key == "summary")
        return value.is_string() && !value.as_string().empty() ? std::nullopt
                                                              : std::optional<std::string>("You must specify a summary of the issue.");
    // Stays empty for a key that the field list lacks. None of the type endings below match then,
    // and the value is accepted unless the key is labels.
    QString type;
    for (const json::value &field : project.fields)
        if (field.as_object().at("key") == json::value(key))
            type = DiscoveryProject::textOf(field.as_object().if_contains("type"));
    // An empty array passes, as all_of is true for no elements, so a list field can be emptied
    // with [] as well as with null.
    const auto isListOf = [&](auto test) {
        return value.is_array() && std::all_of(value.as_array().begin(), value.as_array().end(), test);
    };
    // Null clears a field whatever its type, so it has to be let through before the shape tests,
    // which it would fail.
    if (value.is_null())
        return std::nullopt;
    if (type.endsWith(u":select") && !(value.is_object() && value.as_object().contains("id")))
        return "Could not find valid 'id' or 'value' in the Parent Option object.";
    if (type.endsWith(u":multicheckboxes") && !isListOf([](const json::value &entry) { return entry.is_object() && entry.as_object().contains("id"); }))
        return "data was not an array of options";
    if (key == "labels" && !isListOf([](const json::value &entry) { return entry.is_string(); }))
        return "data was not an array of labels";
    if (type.endsWith(u":people") && !(value.is_object() && value.as_object().contains("accountId")))
        return "Specify a valid value for " + key;
    return std::nullopt;
}

// Works in two passes: every field is checked and the errors are collected, and only when there
// are none are the values written, so a refused edit changes nothing. An empty fields object
// passes and gives 204.
FakeResponse editIdea(FakeJira &jira, const DiscoveryProject &project, json::object &idea, const RecordedRequest &request)
{
    const auto body = RouteHelpers::body(request);
    const json::value *fields = bodyAt(body, {"fields"});
    if (!fields || !fields->is_object())
        return FakeResponse::jiraError(400, QStringLiteral("Can not deserialize the request: it has no fields object."));
    json::object errors;
    for (const auto &entry : fields->as_object())
        if (const auto error = shapeError(project, std::string(entry.key()), entry.value()))
            errors[entry.key()] = *error;
    if (!errors.empty())
        return RouteHelpers::answer(jira, json::object{{"errorMessages", json::array{}}, {"errors", std::move(errors)}}, 400);
    json::object &values = idea.at("fields").as_object();
    // A null removes the key, so the field reads as unset; any other value replaces the kept one
    // whole, without merging. Sending labels with one text therefore drops the labels the idea
    // had.
    for (const auto &entry : fields->as_object()) {
        if (entry.value().is_null())
            values.erase(entry.key());
        else
            values[entry.key()] = entry.value();
    }
    return FakeResponse{204, {}, {}};
}

} // namespace

// On a seeded site the project's list entry is modelled on the first project, so the seed has to
// hold at least one. The caller gets the very object the handlers use and can change it between
// requests, for instance to fill failingOperations.
std::shared_ptr<DiscoveryProject> DiscoveryRoutes::install(FakeJira &jira, int ideas)
{
    auto project = std::make_shared<DiscoveryProject>(DiscoveryProject::make(ideas));
    // The handlers capture by value, and a reference captured that way would copy the FakeJira
    // itself. As a plain pointer it does not keep the site alive, so the site has to outlive its
    // handlers.
    FakeJira *site = &jira;
    // A seeded site lists the project among its own.
    if (jira.seed())
        jira.seed()->projects.push_back(project->projectEntry(jira.seed()->projects.at(0).as_object()));

    // GraphQL reports errors inside the answer, so no status is passed here even when the gateway
    // refuses an operation.
    jira.route("POST", QStringLiteral("/gateway/api/graphql"), [=](const RecordedRequest &request, const RouteParams &) {
        return RouteHelpers::answer(*site, DiscoveryGateway::answer(*project, request));
    });
    // The text of the query decides: one without IssueHistoryQuery is passed on. An unknown idea
    // gives no 404 but a null viewIssue beside errors, in the manner of GraphQL.
    jira.route("POST", QStringLiteral("/rest/gira/1/"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const json::value *query = bodyAt(body, {"query"});
        if (!query || !DiscoveryProject::textOf(query).contains(QStringLiteral("IssueHistoryQuery")))
            return FakeResponse::passOn();
        const json::object *idea = project->idea(DiscoveryProject::textOf(bodyAt(body, {"variables", "issueKey"})));
        if (!idea)
            return RouteHelpers::answer(
                *site, json::object{{"data", {{"viewIssue", nullptr}}},
                                    {"errors", json::array{json::object{{"message", "Issue does not exist or you do not have permission to see it."}}}}});
        return RouteHelpers::answer(*site, historyAnswer(*idea, *project));
    });
    jira.route("GET", QStringLiteral("/rest/polaris/v2/projects/{id}/fields"), [=](const RecordedRequest &, const RouteParams &params) {
        if (params.value(QStringLiteral("id")) != QString::number(project->projectId))
            return noSuchProject();
        return RouteHelpers::answer(*site, json::object{{"fields", project->fields}});
    });
    // This address wants projectId as a text and answers 400 to a number or to none. The two
    // routes that follow want a number and answer 404 to a text.
    jira.route("POST", QStringLiteral("/rest/polaris/issues/search"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const json::value *projectId = bodyAt(body, {"projectId"});
        if (!projectId || !projectId->is_string())
            return FakeResponse::jiraError(400, QStringLiteral("projectId must be given as a string"));
        if (DiscoveryProject::textOf(projectId) != QString::number(project->projectId))
            return noSuchProject();
        return RouteHelpers::answer(*site, searchAnswer(*project));
    });
    jira.route("POST", QStringLiteral("/rest/polaris/issues/get"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const json::value *projectId = bodyAt(body, {"projectId"});
        if (!projectId || !projectId->is_int64() || projectId->as_int64() != project->projectId)
            return noSuchProject();
        // The value has to be a text: "20003" and "PD-3" find the same idea, while the number
        // 20003 reads as the empty text and ends in 404.
        const json::object *idea = project->idea(DiscoveryProject::textOf(bodyAt(body, {"issueIdOrKey"})));
        if (!idea)
            return FakeResponse::jiraError(404, QStringLiteral("Issue does not exist or you do not have permission to see it."));
        return RouteHelpers::answer(*site, detailsAnswer(*project, *idea));
    });
    jira.route("POST", QStringLiteral("/rest/polaris/delivery-data/data"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const json::value *projectId = bodyAt(body, {"projectId"});
        if (!projectId || !projectId->is_int64() || projectId->as_int64() != project->projectId)
            return noSuchProject();
        // A missing issueIds arrives as null, which deliveryAnswer takes as a request for all
        // ideas.
        return RouteHelpers::answer(*site, deliveryAnswer(*project, bodyAt(body, {"issueIds"})));
    });

    // An idea's watchers: the second person with an account id, and on every other idea the
    // demo user too, known only by the account id in its address.
    jira.route("GET", QStringLiteral("/rest/api/{version}/issue/{key}/watchers"), [=](const RecordedRequest &, const RouteParams &params) {
        const QString key = params.value(QStringLiteral("key"));
        if (!ownsIdeaKey(*project, key))
            return FakeResponse::passOn();
        const json::object *idea = project->idea(key);
        if (!idea)
            return FakeResponse::jiraError(404, QStringLiteral("Issue does not exist or you do not have permission to see it."));
        json::array watchers;
        bool other = false;
        for (const auto &user : project->users) {
            const json::object &person = user.value().as_object();
            if (DiscoveryProject::textOf(person.if_contains("name")) != u"demo") {
                // exchange gives the old value, so only the first user not named demo is added.
                // Idea 20004 has an even id and lists demo too, while idea 20003 has one watcher.
                if (!std::exchange(other, true))
                    watchers.push_back(person);
            } else if (idea->at("id").as_int64() % 2 == 0) {
                watchers.push_back(json::object{
                    {"self", "{baseUrl}/rest/api/2/user?accountId=" + std::string(user.key()) + "&expand=groups"},
                    {"displayName", person.at("displayName")}, {"active", true}, {"avatarUrls", person.at("avatarUrls")}});
            }
        }
        return RouteHelpers::answer(*site, json::object{{"self", "{baseUrl}/rest/api/2/issue/" + key.toStdString() + "/watchers"},
                                                        {"isWatching", false},
                                                        {"watchCount", watchers.size()},
                                                        {"watchers", watchers}});
    });

    // Idea writes; any other issue goes on to the site's own routes.
    jira.route("POST", QStringLiteral("/rest/api/3/issue"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const json::value *projectId = bodyAt(body, {"fields", "project", "id"});
        // The project id is a text here. A request that names the project by key, or not at all,
        // reads as the empty text and is passed on.
        if (DiscoveryProject::textOf(projectId) != QString::number(project->projectId))
            return FakeResponse::passOn();
        return createIdea(*site, *project, request);
    });
    // One handler serves three methods and branches on request.method; DELETE is what remains
    // after GET and PUT. An unknown key with this project's prefix ends here with 404, and only
    // other prefixes are passed on.
    for (const QByteArray &method : {QByteArrayLiteral("GET"), QByteArrayLiteral("PUT"), QByteArrayLiteral("DELETE")})
        jira.route(method, QStringLiteral("/rest/api/{version}/issue/{key}"), [=](const RecordedRequest &request, const RouteParams &params) {
            const QString key = params.value(QStringLiteral("key"));
            if (!ownsIdeaKey(*project, key))
                return FakeResponse::passOn();
            json::object *idea = project->idea(key);
            if (!idea)
                return FakeResponse::jiraError(404, QStringLiteral("Issue does not exist or you do not have permission to see it."));
            if (request.method == "GET")
                return RouteHelpers::answer(*site, issueOf(*project, *idea, params.value(QStringLiteral("version"))));
            if (request.method == "PUT")
                return editIdea(*site, *project, *idea, request);
            // The search compares whole values, which finds the right idea because ids are unique.
            // After the erase the later ideas have moved up, so the idea pointer must not be used
            // any more.
            project->ideas.erase(std::find(project->ideas.begin(), project->ideas.end(), json::value(*idea)));
            return FakeResponse{204, {}, {}};
        });
    // The first issue decides whose request it is. A list that starts with an idea but also holds
    // another project's issue is not passed on; rankBefore refuses it and the answer is 400.
    jira.route("PUT", QStringLiteral("/rest/agile/1.0/issue/rank"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const json::value *issues = bodyAt(body, {"issues"});
        if (!issues || !issues->is_array() || issues->as_array().empty()
            || !ownsIdeaKey(*project, DiscoveryProject::textOf(&issues->as_array().front())))
            return FakeResponse::passOn();
        QStringList keys;
        for (const json::value &key : issues->as_array())
            keys << DiscoveryProject::textOf(&key);
        // The client sends the bare number, so customfield_10118 is cut to what follows its last
        // underscore, 10118. The test has to come before rankBefore, which already changes the
        // ranks.
        if (DiscoveryProject::textOf(bodyAt(body, {"rankCustomFieldId"})) != project->rankField.section(QLatin1Char('_'), -1))
            return FakeResponse::jiraError(400, QStringLiteral("The rank field is not this project's."));
        // A missing rankBeforeIssue becomes the empty text, which matches no idea. An unknown or
        // repeated issue in the list gives the same 400, with all ranks left as they were.
        if (!project->rankBefore(keys, DiscoveryProject::textOf(bodyAt(body, {"rankBeforeIssue"}))))
            return FakeResponse::jiraError(400, QStringLiteral("Issue to rank before could not be found."));
        return FakeResponse{204, {}, {}};
    });
    return project;
}

// Answers all the permissions asked for with the same yes or no: no for the restricted login on
// this project, yes otherwise. project may be null, and then nobody is refused. The handler holds
// its own share of the project, so the caller may let go of the pointer.
void DiscoveryRoutes::installPermissions(FakeJira &jira, std::shared_ptr<DiscoveryProject> project)
{
    FakeJira *site = &jira;
    jira.route("GET", QStringLiteral("/rest/api/{version}/mypermissions"), [=](const RecordedRequest &request, const RouteParams &) {
        const QString projectId = request.queryValue(QStringLiteral("projectId"));
        const QString caller = RouteHelpers::caller(*site, request);
        const bool refused = project && projectId == QString::number(project->projectId)
                             && caller == site->restrictedLogin().username;
        json::object permissions;
        // Ids count from 1 in the order asked, and empty parts are skipped: A,,B gives A the id 1
        // and B the id 2. Names are not checked against a list, and a request without any gets an
        // empty permissions object.
        int id = 1;
        for (const QString &key : request.queryValue(QStringLiteral("permissions")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const std::string name = key.toStdString();
            permissions[name] = json::object{{"id", std::to_string(id++)},
                                             {"key", name},
                                             {"name", name},
                                             {"type", "PROJECT"},
                                             {"description", "Permission " + name},
                                             {"havePermission", !refused}};
        }
        return RouteHelpers::answer(*site, json::object{{"permissions", std::move(permissions)}});
    });
}

} // namespace fake_jira

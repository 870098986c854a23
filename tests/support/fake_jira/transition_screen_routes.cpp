/*
 * Extends the seeded workflow with two steps that have a screen and installs the routes that read
 * and write the stored issue. The transition, edit form and edit routes first pass through
 * IssueRoutes::begin, which either refuses the request or fills in the call, and then look up the
 * issue. A transition is checked against its screen before IssueWrites changes anything, so a
 * refused request leaves the issue as it was. Every handler fetches the seed through the captured
 * FakeJira reference at request time, so what one route stores the others read back.
 */
#include "support/fake_jira/transition_screen_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_routes.h"
#include "support/fake_jira/issue_view.h"
#include "support/fake_jira/issue_writes.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

namespace json = boost::json;

// Both the metadata for clients and the check in missingFields rest on this shape: "required" must
// be present as a boolean and "name" supplies the error text.
json::object screenField(const char *key, const char *name, json::object schema, bool required)
{
    return {{"required", required}, {"schema", std::move(schema)}, {"name", name},
            {"key", key},           {"hasDefaultValue", false},    {"operations", json::array{"set"}}};
}

json::object resolveScreen(const json::object &workflow)
{
    json::object resolution = screenField("resolution", "Resolution", {{"type", "resolution"}, {"system", "resolution"}}, true);
    // The resolutions are copied out of the workflow, which must already have them, since at()
    // throws for an absent key.
    resolution["allowedValues"] = workflow.at("resolutions");
    return {{"resolution", std::move(resolution)},
            {"customfield_10016",
             screenField("customfield_10016", "Story Points",
                         {{"type", "number"},
                          {"custom", "com.atlassian.jira.plugin.system.customfieldtypes:float"},
                          {"customId", 10016}},
                         false)}};
}

// Appends on each call, so running it twice on one seed would list both steps twice.
void addScreenSteps(json::object &workflow)
{
    // The workflow must already hold a "transitions" array: for an absent key the subscript
    // inserts a null, which as_array() does not accept.
    json::array &steps = workflow["transitions"].as_array();
    json::object resolve{{"id", TransitionScreenRoutes::resolveId}, {"name", "Resolve"},
                         {"from", json::array{"10000", "3"}},       {"to", "10001"},
                         {"hasScreen", true},                        {"fields", resolveScreen(workflow)}};
    json::object review{{"id", TransitionScreenRoutes::reviewId},
                        {"name", "Review"},
                        {"from", json::array{"10000"}},
                        {"to", "3"},
                        {"hasScreen", true},
                        {"fields",
                         {{"duedate", screenField("duedate", "Due date", {{"type", "date"}, {"system", "duedate"}}, false)},
                          {"attachment", screenField("attachment", "Attachment",
                                                     {{"type", "array"}, {"items", "attachment"}, {"system", "attachment"}},
                                                     false)}}}};
    steps.push_back(std::move(resolve));
    steps.push_back(std::move(review));
}

// The required screen fields of the chosen step that the body leaves out, as Jira names them.
json::object missingFields(const json::object &workflow, const json::value &body)
{
    // The body may be null or of the wrong shape, so each level is a pointer that stays null once
    // a level is absent.
    const auto *object = body.if_object();
    const auto *transition = object ? object->if_contains("transition") : nullptr;
    const auto *id = transition && transition->is_object() ? transition->as_object().if_contains("id") : nullptr;
    // Clients may send the id as the number 51 or as the string "51"; both are compared as text.
    const QString wanted = id && id->is_int64() ? QString::number(id->as_int64()) : IssueJson::string(id);
    const auto *given = object ? object->if_contains("fields") : nullptr;
    json::object missing;
    for (const auto &step : workflow.at("transitions").as_array()) {
        if (IssueJson::string(step.as_object().if_contains("id")) != wanted)
            continue;
        const auto *fields = step.as_object().if_contains("fields");
        // A step without a screen asks for nothing, so the result stays empty and the transition
        // goes on. An id that matches no step also ends with an empty result and is left to
        // IssueWrites.
        if (!fields)
            break;
        for (const auto &field : fields->as_object()) {
            const bool required = field.value().as_object().at("required").as_bool();
            const json::value *value = given && given->is_object() ? given->as_object().if_contains(field.key()) : nullptr;
            // An explicit null counts as left out. For step "51" without fields the result is
            // {"resolution": "Resolution is required."}, while the optional Story Points are not
            // reported.
            if (required && (!value || value->is_null()))
                missing[field.key()] = IssueJson::string(field.value().as_object().if_contains("name")).toStdString()
                                       + " is required.";
        }
    }
    return missing;
}

} // namespace

void TransitionScreenRoutes::install(FakeJira &jira)
{
    // Without a seed there is no workflow to extend and no issue to serve, so no route is
    // installed.
    if (!jira.seed())
        return;
    addScreenSteps(jira.seed()->workflow);
    jira.route("POST", QStringLiteral("/rest/api/{version}/issue/{key}/transitions"),
               [&jira](const RecordedRequest &request, const RouteParams &params) {
                   std::optional<IssueRoutes::Call> call;
                   // The call may be dereferenced only after this check, because a refused request
                   // need not have filled it.
                   if (auto refused = IssueRoutes::begin(jira, request, params, call))
                       return *refused;
                   json::object *issue = jira.seed()->issue(params.value(QStringLiteral("key")));
                   if (!issue)
                       return IssueRoutes::issueNotFound();
                   // An absent body becomes a JSON null, which missingFields reads as having
                   // neither a transition nor fields.
                   const json::value body = call->body.value_or(json::value());
                   json::object missing = missingFields(jira.seed()->workflow, body);
                   if (!missing.empty()) {
                       // The errors are keyed by field id, so a form can show each message beside
                       // its field.
                       const json::object answer{{"errorMessages", json::array{"The transition screen is incomplete."}},
                                                 {"errors", std::move(missing)}};
                       return FakeResponse::json(QByteArray::fromStdString(json::serialize(answer)), 400);
                   }
                   // Built for each request, since it carries the acting user and the current time
                   // of the fake server.
                   IssueWrites writes(*jira.seed(), *call->actor, jira.now());
                   return IssueRoutes::answer(*call, writes.transition(*issue, body));
               });
    // The edit form reads its metadata from the stored issue and saves into it.
    jira.route("GET", QStringLiteral("/rest/api/{version}/issue/{key}/editmeta"),
               [&jira](const RecordedRequest &request, const RouteParams &params) {
                   std::optional<IssueRoutes::Call> call;
                   if (auto refused = IssueRoutes::begin(jira, request, params, call))
                       return *refused;
                   const json::object *issue = jira.seed()->issue(params.value(QStringLiteral("key")));
                   if (!issue)
                       return IssueRoutes::issueNotFound();
                   return IssueRoutes::answer(*call, IssueView(*jira.seed()).editMeta(*issue));
               });
    jira.route("PUT", QStringLiteral("/rest/api/{version}/issue/{key}"),
               [&jira](const RecordedRequest &request, const RouteParams &params) {
                   std::optional<IssueRoutes::Call> call;
                   if (auto refused = IssueRoutes::begin(jira, request, params, call))
                       return *refused;
                   // The pointer leads into the seed itself, so the edit changes the stored issue
                   // and a later GET sees it.
                   json::object *issue = jira.seed()->issue(params.value(QStringLiteral("key")));
                   if (!issue)
                       return IssueRoutes::issueNotFound();
                   IssueWrites writes(*jira.seed(), *call->actor, jira.now());
                   return IssueRoutes::answer(*call, writes.edit(*issue, call->body.value_or(json::value())));
               });
    jira.route("POST", QStringLiteral("/rest/servicedesk/1/servicedesk/request/{issue}/request-types"),
               [&jira](const RecordedRequest &request, const RouteParams &params) {
                   json::object *issue = jira.seed()->issue(params.value(QStringLiteral("issue")));
                   if (!issue)
                       return IssueRoutes::issueNotFound();
                   boost::system::error_code error;
                   // With an error code the parser does not throw. Malformed JSON, a body that is
                   // no object and an absent "rtId" therefore all end in the same 400 answer.
                   const json::value body = json::parse(request.body.toStdString(), error);
                   const auto *id = !error && body.is_object() ? body.as_object().if_contains("rtId") : nullptr;
                   if (!id)
                       return FakeResponse::jiraError(400, QStringLiteral("The request type id is required."));
                   const json::object requestType{{"id", *id}};
                   // The subscript adds the field or replaces an earlier request type. The issue
                   // must already have its "fields" object, and the id is stored in the JSON type
                   // the client sent.
                   issue->at("fields").as_object()["customfield_10010"] = json::object{{"requestType", requestType}};
                   return FakeResponse::json(QByteArray::fromStdString(json::serialize(requestType)));
               });
}

} // namespace fake_jira

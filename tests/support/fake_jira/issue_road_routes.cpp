/*
 * Answers the requests around creating and editing an issue: create metadata, quick forms, field
 * order, request types, votes and watchers. Most routes go through serve(), which registers a
 * constant body, and onSite() puts the site's address into it while answering. Whether the site
 * has a store is settled once, in install(): with one, the edit form and the view order are worked
 * out from the stored issue and the last group of fixed issue routes is left out; without one,
 * fixed text stands in. Create metadata comes from createFields() in both cases, in two shapes.
 */
#include "support/fake_jira/issue_road_routes.h"

#include "support/fake_jira/assets/insight_objects.h"
#include "support/fake_jira/element_connect_routes.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace fake_jira {

namespace {

// Jira names its own resources by absolute addresses: "{baseUrl}" becomes the site's.
FakeResponse onSite(const FakeJira &jira, QByteArray body, int status = 200)
{
    // The body is taken by value because replace() changes it in place. "{baseUrl}" is the one
    // placeholder filled in here, so bodies in this file spell out the API version instead of
    // writing "{api}".
    return FakeResponse::json(body.replace("{baseUrl}", jira.baseUrl().toString().toUtf8()), status);
}

void serve(FakeJira &jira, const QByteArray &method, const QString &pattern, QByteArray body, int status = 200)
{
    // The handler keeps a pointer to the site, which therefore has to outlive the route, and its
    // own copy of the body. onSite() works on a further copy, so "{baseUrl}" is still there for
    // the next request, and the address is read at answer time, not at registration.
    const FakeJira *site = &jira;
    jira.route(method, pattern, [site, body, status](const RecordedRequest &, const RouteParams &) {
        return onSite(*site, body, status);
    });
}

// Used for the create form, and for the edit form on a site without a store. "sortedTabs" refers
// to the entries of "fields" by id, so a field added to one belongs in the other too.
constexpr const char *fieldOrder = R"({"fields":[
  {"id":"summary","label":"Summary","required":true,"editHtml":"<input id=\"summary\">"},
  {"id":"description","label":"Description","required":false,"editHtml":"<textarea id=\"description\"></textarea>"}],
  "sortedTabs":[{"label":"Field Tab","fields":[{"id":"summary"},{"id":"description"}]}],
  "userPreferences":{"useQuickForm":true,"fields":["summary","description"],"showWelcomeScreen":false}})";

// The create fields of the Task type: a text, a choice, a due date, a number
// and the labels, as both metadata styles list them; the Operations project
// adds the add-on's field of three columns.
boost::json::array createFields(const QString &project)
{
    // Parsed anew on each call, so a caller may take the fields apart, as createMeta() does. An
    // ordinary project has these seven.
    boost::json::array fields = boost::json::parse(R"([
      {"required":true,"schema":{"type":"string","system":"summary"},"name":"Summary","key":"summary",
       "fieldId":"summary","hasDefaultValue":false,"operations":["set"]},
      {"required":true,"schema":{"type":"issuetype","system":"issuetype"},"name":"Issue Type","key":"issuetype",
       "fieldId":"issuetype","hasDefaultValue":false,"operations":[]},
      {"required":false,"schema":{"type":"string","system":"description"},"name":"Description","key":"description",
       "fieldId":"description","hasDefaultValue":false,"operations":["set"]},
      {"required":false,"schema":{"type":"priority","system":"priority"},"name":"Priority","key":"priority",
       "fieldId":"priority","hasDefaultValue":false,"operations":["set"],
       "allowedValues":[{"self":"{baseUrl}/rest/api/2/priority/1","iconUrl":"{baseUrl}/images/icons/priorities/high.svg","name":"High","id":"1"},
                        {"self":"{baseUrl}/rest/api/2/priority/3","iconUrl":"{baseUrl}/images/icons/priorities/medium.svg","name":"Medium","id":"3"},
                        {"self":"{baseUrl}/rest/api/2/priority/5","iconUrl":"{baseUrl}/images/icons/priorities/low.svg","name":"Low","id":"5"}]},
      {"required":false,"schema":{"type":"array","items":"string","system":"labels"},"name":"Labels","key":"labels",
       "fieldId":"labels","hasDefaultValue":false,"operations":["add","set","remove"],
       "autoCompleteUrl":"{baseUrl}/rest/api/1.0/labels/suggest?query="},
      {"required":false,"schema":{"type":"date","system":"duedate"},"name":"Due date","key":"duedate",
       "fieldId":"duedate","hasDefaultValue":false,"operations":["set"]},
      {"required":false,"schema":{"type":"number","custom":"com.atlassian.jira.plugin.system.customfieldtypes:float",
       "customId":10030},"name":"Story points","key":"customfield_10030","fieldId":"customfield_10030",
       "hasDefaultValue":false,"operations":["set"]}])").as_array();
    // The eighth field. createMeta() makes the same test to name the project, so the field and the
    // project's identity go together.
    if (ElementConnectRoutes::holdsPlace(project))
        fields.push_back(ElementConnectRoutes::placeField());
    return fields;
}

// The per-issue-type create metadata of version 9 servers, paged by "startAt".
// The view screen of a stored issue holds the fields it has a value for, in the site's
// field order, so a Data Center issue shows what the same issue shows on Cloud.
void serveViewOrder(FakeJira &jira)
{
    FakeJira *site = &jira;
    jira.route("POST", QStringLiteral("/plugins/servlet/trelliq/viewissuefields"), [site](const RecordedRequest &request, const RouteParams &) {
        // The store is used without a null check: install() registers this route just for a site
        // that has one.
        SeedData &seed = *site->seed();
        const QString key = request.queryValue(QStringLiteral("issueKey"));
        const boost::json::object *issue = seed.issue(key);
        // An unknown issue leaves the project empty. The test below looks at the issue first, so
        // that empty key doesn't reach canBrowse().
        const QString project = issue ? IssueJson::string(issue->at("fields").at("project").as_object().if_contains("key")) : QString();
        // A missing issue and one the caller may not browse give the same 404, so the answer
        // doesn't reveal that a hidden issue exists.
        if (!issue || !seed.canBrowse(RouteHelpers::caller(*site, request), project))
            return FakeResponse::jiraError(404, QStringLiteral("Issue Does Not Exist"));
        const boost::json::object &values = issue->at("fields").as_object();
        boost::json::array order;
        // Walking the site's fields instead of the issue's members is what gives the site's order.
        // A value whose id the site doesn't list is left out.
        for (const auto &field : seed.fields) {
            const boost::json::value &id = field.at("id");
            const boost::json::value *value = values.if_contains(id.as_string());
            // A null member counts as no value, while an empty string or array is still listed:
            // with "assignee" null and "labels" [], the labels appear and the assignee doesn't.
            if (value && !value->is_null())
                order.push_back(id);
        }
        return RouteHelpers::answer(*site, boost::json::object{{"data", std::move(order)}});
    });
}

// One field of an edit screen and its input in the form's HTML.
struct ScreenField
{
    // Both views point into string literals, which live as long as the program. Text put together
    // at run time would be gone once editScreenOf() returns.
    std::string_view id;
    std::string_view input;
};

// A project's edit screen: the summary and the description, and on the Operations project
// its Location too, a cascading select of a parent and a child list, as Jira draws it.
std::vector<ScreenField> editScreenOf(const QString &project)
{
    std::vector<ScreenField> fields{{"summary", R"(<input class="text long-field" id="summary" name="summary">)"},
                                    {"description", R"(<textarea id="description" name="description"></textarea>)"}};
    // One field with two inputs: the child list carries the parent's id with ":1" added, while the
    // entry itself keeps the plain field id that the store is asked for.
    if (project == u"OPS")
        fields.push_back({"customfield_10034", R"(<select class="select cascadingselect-parent" id="customfield_10034" )"
                                               R"(name="customfield_10034"></select><select class="select cascadingselect-child" )"
                                               R"(id="customfield_10034:1" name="customfield_10034:1"></select>)"});
    return fields;
}

// The quick-edit form of a stored issue: its project's edit screen in one tab.
void serveQuickEditOrder(FakeJira &jira)
{
    FakeJira *site = &jira;
    jira.route("GET", QStringLiteral("/secure/QuickEditIssue!default.jspa"), [site](const RecordedRequest &request, const RouteParams &) {
        // As in serveViewOrder(), this relies on the route being registered for a site with a
        // store.
        SeedData &seed = *site->seed();
        const boost::json::object *issue = seed.issue(request.queryValue(QStringLiteral("issueId")));
        const QString project = issue ? IssueJson::string(issue->at("fields").at("project").as_object().if_contains("key")) : QString();
        if (!issue || !seed.canBrowse(RouteHelpers::caller(*site, request), project))
            return FakeResponse::jiraError(404, QStringLiteral("Issue Does Not Exist"));
        // The two arrays grow together, a full entry and a short reference for each field, so the
        // tab names no field that the list lacks.
        boost::json::array fields;
        boost::json::array tab;
        for (const ScreenField &entry : editScreenOf(project)) {
            // A string_view doesn't promise a terminating zero, so the length is passed along.
            const boost::json::object *field = seed.field(QString::fromUtf8(entry.id.data(), qsizetype(entry.id.size())));
            // A screen field the store doesn't know is dropped from form and tab alike; the label
            // below would otherwise be read through a null pointer.
            if (!field)
                continue;
            fields.push_back({{"id", entry.id}, {"label", field->at("name")}, {"required", entry.id == "summary"},
                              {"editHtml", "<div class=\"field-group\">" + std::string(entry.input) + "</div>"},
                              {"tab", {{"label", "Field Tab"}, {"position", 0}}}});
            tab.push_back({{"id", entry.id}, {"label", field->at("name")}});
        }
        return RouteHelpers::answer(*site, boost::json::object{
            {"fields", std::move(fields)},
            {"sortedTabs", boost::json::array{{{"label", "Field Tab"}, {"fields", std::move(tab)}}}},
            {"userPreferences", {{"useQuickForm", true}, {"showWelcomeScreen", false}}}});
    });
}

FakeResponse createMetaPage(const FakeJira &jira, const RecordedRequest &request, const RouteParams &params)
{
    // The issue type in the path isn't looked at, so each type of a project gets the same fields.
    const boost::json::array fields = createFields(params.value(QStringLiteral("project")));
    const int total = int(fields.size());
    // A small page makes a client follow the paging: seven fields come as 0 to 2, 3 to 5 and 6
    // alone, and an eighth joins the last page. A "maxResults" in the request has no effect.
    constexpr int pageSize = 3;
    // A missing or unreadable number becomes 0, the first page.
    const int start = request.queryValue(QStringLiteral("startAt")).toInt();
    boost::json::array values;
    for (int i = start; i < std::min(start + pageSize, total); ++i)
        values.push_back(fields[std::size_t(i)]);
    // "total" counts the fields of all pages. With seven fields, startAt 3 gives 6, short of 7, so
    // more follows; startAt 6 gives 9 and "isLast" is true. A start past the end gets no values
    // and "isLast" true.
    const boost::json::object page{{"startAt", start}, {"maxResults", pageSize}, {"total", total},
                                   {"isLast", start + pageSize >= total}, {"values", values}};
    return onSite(jira, QByteArray::fromStdString(boost::json::serialize(page)));
}

// The create metadata of Cloud and older servers: the fields by id under the type.
FakeResponse createMeta(const FakeJira &jira, const RecordedRequest &request)
{
    // The parameter is used whole and not split at commas, so it should name one project.
    const QString project = request.queryValue(QStringLiteral("projectKeys"));
    boost::json::object fields;
    // The temporary array lives until the loop ends, so its entries can be changed and moved out.
    for (boost::json::value &field : createFields(project)) {
        boost::json::object &entry = field.as_object();
        // A copy, because the erase below destroys the string inside the entry.
        const std::string id(entry.at("fieldId").as_string());
        entry.erase("fieldId");
        // The id turns from a member of the field into its key, which is how this shape differs
        // from the paged one.
        fields[id] = std::move(entry);
    }
    // One project with one type, Task. A key that doesn't hold the place field gets this TRL
    // project, whatever key was asked for.
    boost::json::object meta = boost::json::parse(R"({"expand":"projects","projects":[
        {"self":"{baseUrl}/rest/api/2/project/10000","id":"10000","key":"TRL","name":"Trelliq",
         "avatarUrls":{"48x48":"{baseUrl}/secure/projectavatar?pid=10000"},
         "issuetypes":[{"self":"{baseUrl}/rest/api/2/issuetype/10001","id":"10001","description":"A task",
                        "iconUrl":"{baseUrl}/secure/viewavatar?size=medium&avatarId=10318&avatarType=issuetype",
                        "name":"Task","subtask":false}]}]})").as_object();
    boost::json::object &shown = meta["projects"].as_array()[0].as_object();
    if (ElementConnectRoutes::holdsPlace(project)) {
        shown["self"] = "{baseUrl}/rest/api/2/project/10001";
        shown["id"] = ElementConnectRoutes::placeProjectId;
        shown["key"] = ElementConnectRoutes::placeProjectKey;
        shown["name"] = "Operations";
    }
    shown["issuetypes"].as_array()[0].as_object()["fields"] = std::move(fields);
    // Addresses are replaced in the finished text, which reaches those inside the fields as well
    // as the project's own.
    return onSite(jira, QByteArray::fromStdString(boost::json::serialize(meta)));
}

} // namespace

// A site that is to have a store needs it before this runs: jira.seed() is asked here and not per
// request, so a store added later would leave the fixed routes in place.
void IssueRoadRoutes::install(FakeJira &jira)
{
    // The issue picker (a seeded site's own picker searches the store); as Jira's, it names the
    // type's icon by its path below the site.
    serve(jira, "GET", QStringLiteral("/rest/api/{version}/issue/picker"), R"({"sections":[
        {"label":"History Search","sub":"Showing 1 of 1 matching issues","id":"hs",
         "issues":[{"key":"TRL-2","keyHtml":"TRL-2","img":"/images/icons/issuetypes/task.png",
                    "summary":"Sign-in page","summaryText":"Sign-in page"}]}]})");

    // Add-on fields: Assets objects, the GraphQL field configuration, Elements Connect.
    InsightObjects::install(jira);
    // The posted query isn't read, so each one gets this configuration. "content" is a string that
    // holds JSON, not an array.
    serve(jira, "POST", QStringLiteral("/rest/graphql/1"), R"({"data":{"issue":{"fields":[
        {"key":"customfield_10100","title":"Asset","editable":true,"required":false,"content":"[]",
         "schema":{"type":"any","custom":"com.riadalabs.jira.plugins.insight:rlabs-customfield-default-object",
                   "customId":10100,"system":null,"renderer":null},"autoCompleteUrl":null,"allowedValues":[],
         "operations":["set"]}]}}})");
    ElementConnectRoutes::install(jira);

    // The quick forms' field orders.
    if (jira.seed())
        serveQuickEditOrder(jira);
    else
        serve(jira, "GET", QStringLiteral("/secure/QuickEditIssue!default.jspa"), fieldOrder);
    // Fixed text on a seeded site as well, unlike the edit form.
    serve(jira, "GET", QStringLiteral("/secure/QuickCreateIssue!default.jspa"), fieldOrder);

    // Create metadata and creation.
    const FakeJira *site = &jira;
    // Both metadata styles are served side by side, so a client finds the one it asks for, and
    // sharing createFields() keeps them from disagreeing about a project's fields.
    jira.route("GET", QStringLiteral("/rest/api/2/issue/createmeta"),
               [site](const RecordedRequest &request, const RouteParams &) { return createMeta(*site, request); });
    jira.route("GET", QStringLiteral("/rest/api/2/issue/createmeta/{project}/issuetypes/{type}"),
               [site](const RecordedRequest &request, const RouteParams &params) {
                   return createMetaPage(*site, request, params);
               });

    // The add-on's field order of the issue view (Data Center).
    if (jira.seed())
        serveViewOrder(jira);
    else
        serve(jira, "POST", QStringLiteral("/plugins/servlet/trelliq/viewissuefields"),
              R"({"data":["summary","customfield_10010","assignee"]})");

    // Service-desk request types.
    serve(jira, "GET", QStringLiteral("/rest/servicedeskapi/requesttype"), R"({"size":1,"start":0,"limit":50,
        "isLastPage":true,"values":[{"id":"25","name":"Get IT help","description":"Get assistance for general IT problems",
        "serviceDeskId":"2","groupIds":["12"],"icon":{"id":"10090"}}]})");
    // Ids are numbers here, 25, where the other service desk answers write "25".
    // "currentRequestTypeId" has to name an entry of the list.
    serve(jira, "GET", QStringLiteral("/rest/servicedesk/1/servicedesk/request/edit/{id}/request-types"),
          R"({"validRequestTypes":[{"id":25,"key":"itHelp","name":"Get IT help","icon":10500,
          "descriptionHtml":"<p>Get assistance for general IT problems</p>","cvId":3,"portalId":2,"portalKey":"it",
          "projectId":10000,"issueType":10002,"issueTypeName":"IT Help"}],"currentRequestTypeId":25})");
    // The issue's customer request after the switch, in the service desk's request shape.
    serve(jira, "POST", QStringLiteral("/rest/servicedesk/1/servicedesk/request/{id}/request-types"),
          R"({"issueId":"10001","issueKey":"SD-1","requestTypeId":"25","serviceDeskId":"2",
          "requestType":{"id":"25","_links":{"self":"https://help.example.com/rest/servicedeskapi/servicedesk/2/requesttype/25"},
          "name":"Get IT help","description":"Get assistance for general IT problems","helpText":"Tell us what broke",
          "serviceDeskId":"2","icon":{"id":"10090","_links":{"iconUrls":{"48x48":"https://help.example.com/icons/10090/48",
          "24x24":"https://help.example.com/icons/10090/24","16x16":"https://help.example.com/icons/10090/16","32x32":"https://help.example.com/icons/10090/32"}}}},
          "currentStatus":{"status":"Waiting for support","statusCategory":"NEW"},
          "_links":{"web":"https://help.example.com/servicedesk/customer/portal/2/SD-1","self":"https://help.example.com/rest/servicedeskapi/request/10001"}})");
    // Desk and type in the path make no difference. "name" is the question put to the customer,
    // while "fieldId" ties it to the issue's summary or description.
    serve(jira, "GET", QStringLiteral("/rest/servicedeskapi/servicedesk/{desk}/requesttype/{type}/field"),
          R"({"canAddRequestParticipants":true,"canRaiseOnBehalfOf":true,"requestTypeFields":[
              {"fieldId":"summary","name":"What do you need?","description":"Summary of the request",
               "required":true,"validValues":[],"jiraSchema":{"type":"string","system":"summary"},"visible":true},
              {"fieldId":"description","name":"Why do you need this?","description":"",
               "required":false,"validValues":[],"jiraSchema":{"type":"string","system":"description"},"visible":true}]})");
    // Answers 201 with a fixed key and adds nothing to a store, on a seeded site too.
    serve(jira, "POST", QStringLiteral("/rest/servicedeskapi/request"),
          R"({"issueId":"107001","issueKey":"HELPDESK-1","requestTypeId":"25","serviceDeskId":"2"})", 201);

    // A site with a store reads and changes its issues there; without one these stand in.
    if (jira.seed())
        return;
    // The raw string needs its delimiter j: in "currentUser()" a parenthesis is followed by a
    // quote, which would end a plain one.
    serve(jira, "GET", QStringLiteral("/rest/api/2/jql/autocompletedata"), R"j({
        "visibleFieldNames":[{"value":"assignee","displayName":"assignee","orderable":"true","searchable":"true",
          "operators":["=","!=","in","not in","is","is not"],"types":["com.atlassian.jira.user.ApplicationUser"]}],
        "visibleFunctionNames":[{"value":"currentUser()","displayName":"currentUser()",
          "types":["com.atlassian.jira.user.ApplicationUser"]}],
        "jqlReservedWords":["and","or","not","empty","order"]})j");
    // The typed text isn't looked at, so "Ac" is marked as the match whatever was asked. "(AO)"
    // before the closing quote calls for the delimiter again.
    serve(jira, "GET", QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions"),
          R"j({"results":[{"value":"ActiveObjects","displayName":"<b>Ac</b>tiveObjects (AO)"}]})j");
    // "clauseNames" gives the names a query may use, so the custom field answers to both
    // "cf[10000]" and "Team".
    serve(jira, "GET", QStringLiteral("/rest/api/2/field"), R"([
        {"id":"summary","key":"summary","name":"Summary","custom":false,"orderable":true,"navigable":true,
         "searchable":true,"clauseNames":["summary"],"schema":{"type":"string","system":"summary"}},
        {"id":"customfield_10000","key":"customfield_10000","name":"Team","custom":true,"orderable":true,
         "navigable":true,"searchable":true,"clauseNames":["cf[10000]","Team"],
         "schema":{"type":"team","custom":"com.atlassian.teams:rm-teams-custom-field-team","customId":10000}}])");
    // The change is neither checked nor kept, so a later read shows nothing of it.
    serve(jira, "PUT", QStringLiteral("/rest/api/2/issue/{key}"), QByteArray(), 204);
    serve(jira, "POST", QStringLiteral("/rest/api/2/issue/{key}/remotelink"),
          R"({"id":10000,"self":"{baseUrl}/rest/api/2/issue/TRL-1/remotelink/10000"})", 201);
    serve(jira, "GET", QStringLiteral("/rest/api/2/issue/{key}/editmeta"), R"({"fields":{
        "summary":{"required":true,"schema":{"type":"string","system":"summary"},"name":"Summary","key":"summary",
                   "operations":["set"]},
        "labels":{"required":false,"schema":{"type":"array","items":"string","system":"labels"},"name":"Labels",
                  "key":"labels","autoCompleteUrl":"{baseUrl}/rest/api/1.0/labels/suggest?query=","operations":["add","set","remove"]}}})");
    // Reading takes the API version from the path, while the two vote writes below exist under
    // version 2 alone.
    serve(jira, "GET", QStringLiteral("/rest/api/{version}/issue/{key}/votes"),
          R"({"self":"{baseUrl}/rest/api/2/issue/TRL-1/votes","votes":1,"hasVoted":false,
              "voters":[{"accountId":"5b10ac8d82e05b22cc7d4ef5","displayName":"Mia Krystof","active":true,"avatarUrls":{"48x48":"{baseUrl}/secure/useravatar?size=large"}}]})");
    // Voting or withdrawing a vote leaves the reply above at one vote, since it is fixed text.
    serve(jira, "POST", QStringLiteral("/rest/api/2/issue/{key}/votes"), QByteArray(), 204);
    serve(jira, "DELETE", QStringLiteral("/rest/api/2/issue/{key}/votes"), QByteArray(), 204);
    serve(jira, "GET", QStringLiteral("/rest/api/{version}/issue/{key}/watchers"),
          R"({"self":"{baseUrl}/rest/api/2/issue/TRL-1/watchers","isWatching":false,"watchCount":1,
              "watchers":[{"accountId":"5b10ac8d82e05b22cc7d4ef5","displayName":"Mia Krystof","active":true,"avatarUrls":{"48x48":"{baseUrl}/secure/useravatar?size=large"}}]})");
    // As with votes, these writes don't change the list that is read back, but they do accept a
    // version in the path.
    serve(jira, "POST", QStringLiteral("/rest/api/{version}/issue/{key}/watchers"), QByteArray(), 204);
    serve(jira, "DELETE", QStringLiteral("/rest/api/{version}/issue/{key}/watchers"), QByteArray(), 204);
    // The new issue is TRL-50 whatever fields are posted, so two creations in a row return the
    // same key.
    serve(jira, "POST", QStringLiteral("/rest/api/2/issue"),
          R"({"id":"10050","key":"TRL-50","self":"{baseUrl}/rest/api/2/issue/10050"})", 201);
}

} // namespace fake_jira

/*
 * Serves what a create-issue dialog asks for: projects and issue types, the fields of one type,
 * the quick-create form with its field order and tabs, label suggestions and request types. Both
 * createmeta forms take their fields from formFields and so agree, while fieldOrderForm keeps a
 * list of its own: a new field shows on the screen only once it is added there too. routeFields
 * registers the three routes that depend on a test's own fields. addFormFields,
 * leaveOutOfFieldOrder and serveEndlessFieldPages register some of the same paths again and rely
 * on the later route taking over, so they belong after install().
 */
#include "support/fake_jira/create_routes.h"

#include "support/fake_jira/element_connect_routes.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <algorithm>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fake_jira {

namespace {

QByteArray serialized(const boost::json::value &value)
{
    return QByteArray::fromStdString(boost::json::serialize(value));
}

// The create fields every issue type of the store offers; the service-desk
// project's forms also hold their own request-type field, the Operations
// project's the add-on's field of three columns.
boost::json::array createFormFields(const QString &project)
{
    const bool serviceDesk = project == u"SD";
    // Parsed anew on each call, so that callers may change the result: formFields completes the
    // addresses in it and createMeta takes "fieldId" out of its entries. An error in this text
    // would show only as an exception when a request comes in.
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
                        {"self":"{baseUrl}/rest/api/2/priority/3","iconUrl":"{baseUrl}/images/icons/priorities/medium.svg","name":"Medium","id":"3"}]},
      {"required":false,"schema":{"type":"array","items":"string","system":"labels"},"name":"Labels","key":"labels",
       "fieldId":"labels","hasDefaultValue":false,"operations":["add","set","remove"],
       "autoCompleteUrl":"/rest/api/1.0/labels/suggest?query="},
      {"required":false,"schema":{"type":"number","custom":"com.atlassian.jira.plugin.system.customfieldtypes:float",
       "customId":10030},"name":"Story points","key":"customfield_10030","fieldId":"customfield_10030",
       "hasDefaultValue":false,"operations":["set"]},
      {"required":false,"schema":{"type":"array","items":"attachment","system":"attachment"},"name":"Attachment",
       "key":"attachment","fieldId":"attachment","hasDefaultValue":false,"operations":["set","copy"]},
      {"required":false,"schema":{"type":"array","items":"issuelinks","system":"issuelinks"},"name":"Linked Issues",
       "key":"issuelinks","fieldId":"issuelinks","hasDefaultValue":false,"operations":["add","copy"],
       "autoCompleteUrl":"/rest/api/2/issue/picker?currentProjectId=&showSubTaskParent=true&showSubTasks=true&currentIssueKey=null&query="}])").as_array();
    if (serviceDesk)
        fields.push_back(boost::json::parse(R"({"required":false,"schema":{"type":"sd-customerrequesttype",
            "custom":"com.atlassian.servicedesk:vp-origin","customId":10010},"name":"Request Type",
            "key":"customfield_10010","fieldId":"customfield_10010","hasDefaultValue":false,"operations":["set"]})"));
    // The fields that only some projects have are appended, so that the eight common ones keep
    // their places.
    if (ElementConnectRoutes::holdsPlace(project))
        fields.push_back(ElementConnectRoutes::placeField());
    return fields;
}

// The store's create fields followed by a test's own; their search addresses
// in full, as Jira names them.
boost::json::array formFields(const FakeJira &jira, const QString &project, const boost::json::array &extra)
{
    boost::json::array fields = createFormFields(project);
    for (const auto &field : extra)
        fields.push_back(field);
    const std::string base = jira.baseUrl().toString().toStdString();
    for (auto &field : fields) {
        auto *entry = field.if_object();
        // A test may add any JSON value as a field, so an entry that is no object, or has no
        // address, is passed on as it is.
        auto *url = entry ? entry->if_contains("autoCompleteUrl") : nullptr;
        // Only a path gets the site's address in front: "/rest/api/1.0/labels/suggest?query="
        // becomes a full address that ends in it, while an address that a test gave in full stays
        // unchanged.
        if (url && url->is_string() && url->get_string().starts_with("/"))
            *url = base + std::string(url->get_string());
    }
    return fields;
}

// GET /rest/api/1.0/labels/suggest: the labels of the store's issues that hold the typed text.
FakeResponse labelSuggestions(FakeJira &jira, const RecordedRequest &request)
{
    const QString query = request.queryValue(QStringLiteral("query"));
    QStringList labels;
    for (const auto &issue : jira.seed()->issues) {
        const auto *listed = issue.at("fields").as_object().if_contains("labels");
        // An issue without labels gives an empty array here. The conditional makes its result by
        // value, and the loop keeps that temporary alive while it runs.
        for (const auto &label : listed && listed->is_array() ? listed->get_array() : boost::json::array()) {
            const QString text = IssueJson::string(&label);
            // The typed text may stand anywhere in the label and in either case, but duplicates
            // are told apart by case: for "ui" the labels "UI" and "ui" are both listed, each
            // once, in the order in which the issues bring them.
            if (text.contains(query, Qt::CaseInsensitive) && !labels.contains(text))
                labels << text;
        }
    }
    boost::json::array suggestions;
    // "html" is meant to be shown as markup and is therefore escaped, "label" is not: R&D goes out
    // as "R&D" in the one and as "R&amp;D" in the other.
    for (const QString &label : labels)
        suggestions.push_back({{"label", label.toStdString()}, {"html", label.toHtmlEscaped().toStdString()}});
    return FakeResponse::json(serialized(boost::json::object{{"token", query.toStdString()}, {"suggestions", suggestions}}));
}

// Copies just the listed members, and of these only the ones the type has, so that whatever else
// the seed keeps with a type stays out of the answer.
boost::json::object issueTypeShown(const boost::json::value &type)
{
    boost::json::object shown;
    for (const char *name : {"self", "id", "description", "iconUrl", "name", "subtask"}) {
        if (const auto *value = type.as_object().if_contains(name))
            shown[name] = *value;
    }
    return shown;
}

// Takes each member with at(), unlike issueTypeShown: a seed project that lacks one of the five
// makes the request throw. The issue types are left out, so that the caller can add them in the
// shape its answer needs.
boost::json::object projectShown(const boost::json::object &project)
{
    boost::json::object shown;
    for (const char *name : {"self", "id", "key", "name", "avatarUrls"})
        shown[name] = project.at(name);
    return shown;
}

// Compares the id as text, as it comes from the address or the query. The pointer leads into the
// project's own array and is null for a type the project doesn't have.
const boost::json::value *typeOf(const boost::json::object &project, const QString &typeId)
{
    for (const auto &type : project.at("issueTypes").as_array()) {
        if (IssueJson::string(type.as_object().if_contains("id")) == typeId)
            return &type;
    }
    return nullptr;
}

// GET /rest/api/2/issue/createmeta: every project with its issue types, or
// with "projectKeys" and "issuetypeIds" the fields of that one type.
FakeResponse createMeta(FakeJira &jira, const RecordedRequest &request, const boost::json::array &extra)
{
    SeedData &seed = *jira.seed();
    boost::json::array projects;
    // The presence of "projectKeys" alone chooses the form of the answer. Without it the types are
    // listed without their fields.
    if (!request.hasQueryItem(QStringLiteral("projectKeys"))) {
        for (const auto &entry : seed.projects) {
            boost::json::object project = projectShown(entry.as_object());
            boost::json::array types;
            for (const auto &type : entry.as_object().at("issueTypes").as_array())
                types.push_back(issueTypeShown(type));
            project["issuetypes"] = std::move(types);
            projects.push_back(std::move(project));
        }
        return FakeResponse::json(jira.render(boost::json::object{{"expand", "projects"}, {"projects", projects}}, QStringLiteral("2")));
    }
    const boost::json::object *project = seed.project(request.queryValue(QStringLiteral("projectKeys")));
    const boost::json::value *type = project ? typeOf(*project, request.queryValue(QStringLiteral("issuetypeIds"))) : nullptr;
    // An unknown project or type is no error here: the answer is a 200 with an empty "projects"
    // list, whereas typeFields answers 404.
    if (project && type) {
        boost::json::object fields;
        for (boost::json::value &field : formFields(jira, IssueJson::string(project->if_contains("key")), extra)) {
            // The map is keyed by id; an entry without one takes its place in the list.
            boost::json::object *entry = field.if_object();
            const boost::json::value *fieldId = entry ? entry->if_contains("fieldId") : nullptr;
            // The size of the map so far is the entry's place as long as no id repeats. In a
            // project with just the eight common fields, a test's first own entry without a
            // "fieldId" is keyed "entry8".
            const std::string id = fieldId && fieldId->is_string() ? std::string(fieldId->get_string())
                                                                   : "entry" + std::to_string(fields.size());
            // Must come after id is made, because fieldId points to the very string that is erased
            // here. The member is dropped since the map's key already tells it.
            if (entry)
                entry->erase("fieldId");
            fields[id] = std::move(field);
        }
        boost::json::object shownType = issueTypeShown(*type);
        shownType["fields"] = std::move(fields);
        boost::json::object shown = projectShown(*project);
        shown["issuetypes"] = boost::json::array{std::move(shownType)};
        projects.push_back(std::move(shown));
    }
    return FakeResponse::json(jira.render(boost::json::object{{"expand", "projects"}, {"projects", projects}}, QStringLiteral("2")));
}

// The quick-create form's project field: a group of recent projects and one
// of all projects, the recent ones listed in both.
QByteArray projectGroupsForm(const SeedData &seed)
{
    boost::json::array all;
    for (const auto &project : seed.projects)
        all.push_back({{"value", project.at("id")}, {"label", project.at("name")}});
    // The recent group is written out here and not taken from the seed, so it matches an entry of
    // the full list only while the seed has project 10000 under the same name.
    const boost::json::array groups{
        {{"label", "Recent Projects"}, {"items", boost::json::array{{{"value", "10000"}, {"label", "Trelliq"}}}}},
        {{"label", "All Projects"}, {"items", all}}};
    // The JSON goes into a double-quoted HTML attribute, where its own quotes would end the value,
    // so they are escaped. The page is then put into JSON in turn: a client undoes the outer JSON,
    // then the HTML, and then parses the list.
    QString suggestions = QString::fromStdString(boost::json::serialize(groups)).toHtmlEscaped();
    const QString html = QStringLiteral("<div class=\"content\"><div class=\"field-group\">"
                                        "<label for=\"project-field\">Project<span class=\"aui-icon icon-required\">"
                                        "Required</span></label><div id=\"project-options\" data-suggestions=\"%1\">"
                                        "</div></div><div class=\"field-group\"><label>Issue Type</label></div></div>")
                             .arg(suggestions);
    const boost::json::object form{{"fields", boost::json::array{{{"id", "project"}, {"label", "Project"},
                                                                  {"editHtml", html.toStdString()}}}}};
    return serialized(form);
}

// The field order of one project's issue type, a test's own fields after the
// store's: the summary and the story points carry a description in their edit
// HTML; Bugs spread over two tabs.
QByteArray fieldOrderForm(const RecordedRequest &request, const boost::json::array &extra)
{
    // The views are copied into the JSON object at once, so callers may pass strings that end with
    // the call.
    const auto entry = [](std::string_view id, std::string_view label, bool required, std::string_view html) {
        return boost::json::object{{"id", id}, {"label", label}, {"required", required}, {"editHtml", html}};
    };
    // The order of this list is the order of the form: the tabs are cut from it, and the "fields"
    // of the answer follow the tabs.
    std::vector<boost::json::object> fields{
        entry("summary", "Summary", true,
              "<div class=\"field-group\"><input id=\"summary\"><div class=\"description\">"
              "<p>One line &amp; to the point</p></div></div>"),
        entry("description", "Description", false, "<textarea id=\"description\"></textarea>"),
        entry("priority", "Priority", false, "<select id=\"priority\"></select>"),
        entry("labels", "Labels", false, "<select id=\"labels\"></select>"),
        entry("customfield_10030", "Story points", false,
              "<input id=\"customfield_10030\"><div class=\"description\">Rough size</div>"),
        entry("attachment", "Attachment", false, "<div id=\"attachment\"></div>"),
        entry("issuelinks", "Linked Issues", false, "<div id=\"issuelinks\"></div>")};
    // The project is given as the query's "pid" here but by its key in createFormFields, so
    // holdsPlace has to know both.
    if (ElementConnectRoutes::holdsPlace(request.queryValue(QStringLiteral("pid"))))
        fields.push_back(entry(ElementConnectRoutes::placeFieldId, "Place", false,
                               "<div id=\"customfield_10210\" class=\"nfeed-field\"></div>"));
    // A test's own fields stand on the screen too, each with its input.
    for (const auto &field : extra) {
        const auto *object = field.if_object();
        const auto *id = object ? object->if_contains("fieldId") : nullptr;
        const auto *name = object ? object->if_contains("name") : nullptr;
        // Without an id in text form a field can't be named in the order and is left off the
        // screen, though createMeta still lists it under a made-up key.
        if (!id || !id->is_string())
            continue;
        const std::string idText(id->get_string());
        // A field without a name is labelled with its id.
        fields.push_back(entry(idText, name && name->is_string() ? std::string_view(name->get_string()) : idText, false,
                               "<input id=\"" + idText + "\">"));
    }
    // Holds copies of the ids, from which the tabs are cut by position.
    std::vector<std::string> order;
    for (const auto &field : fields)
        order.emplace_back(field.at("id").as_string());
    const bool twoTabs = request.queryValue(QStringLiteral("issuetype")) == u"10002";
    const auto tab = [](const char *label, std::vector<std::string>::const_iterator from,
                        std::vector<std::string>::const_iterator to) {
        boost::json::array listed;
        for (auto id = from; id != to; ++id)
            listed.push_back(boost::json::object{{"id", *id}});
        return boost::json::object{{"label", label}, {"fields", listed}};
    };
    boost::json::array tabs;
    if (twoTabs) {
        // With the store's list the first tab gets the summary, the description and the priority,
        // and "More" everything from the labels on. The cut at three needs no check, as the list
        // starts with seven fixed entries.
        tabs.push_back(tab("Field Tab", order.begin(), order.begin() + 3));
        tabs.push_back(tab("More", order.begin() + 3, order.end()));
    } else {
        tabs.push_back(tab("Field Tab", order.begin(), order.end()));
    }
    // The order's entries name their tab.
    std::unordered_map<std::string, const boost::json::object *> byId;
    // The map points into the vector, so no field may be added after this. emplace keeps the first
    // entry of an id: a test's field that repeats "summary" stands twice in the order, both times
    // as the store's entry.
    for (const auto &field : fields)
        byId.emplace(field.at("id").as_string(), &field);
    boost::json::array named;
    for (const auto &tabEntry : tabs) {
        for (const auto &listed : tabEntry.at("fields").as_array()) {
            const auto found = byId.find(std::string(listed.at("id").as_string()));
            if (found == byId.end())
                continue;
            boost::json::object copy = *found->second;
            copy["tab"] = {{"label", tabEntry.at("label")}};
            named.push_back(std::move(copy));
        }
    }
    return serialized(boost::json::object{{"fields", named}, {"sortedTabs", tabs},
                                          {"userPreferences", {{"useQuickForm", true}, {"showWelcomeScreen", false}}}});
}

// The Cloud request types of the store, one per page: IT help files Tasks, hardware Bugs.
FakeResponse requestTypesPage(const RecordedRequest &request)
{
    const boost::json::array types = boost::json::parse(R"([
      {"id":"1","name":"Get IT help","description":"Get assistance for general IT problems","serviceDeskId":"2",
       "issueTypeId":"10001","groupIds":["12"],
       "icon":{"id":"10090","_links":{"iconUrls":{"48x48":"/icons/10090/48","24x24":"/icons/10090/24"}}}},
      {"id":"2","name":"Request new hardware","description":"A laptop, a screen","serviceDeskId":"2",
       "issueTypeId":"10002","groupIds":["12"],
       "icon":{"id":"10091","_links":{"iconUrls":{"24x24":"/icons/10091/24"}}}}])").as_array();
    // A missing or unreadable start counts as 0, since toInt gives 0 when it fails.
    const int start = request.queryValue(QStringLiteral("start")).toInt();
    boost::json::array values;
    if (start >= 0 && start < int(types.size()))
        values.push_back(types[std::size_t(start)]);
    // With two types, start 0 gives the first and says more follow (1 is less than 2), start 1
    // gives the second and is the last page, and start 5 gives an empty last page. The limit is
    // fixed at 1, so that a client has to follow the pages to see both.
    const bool last = start + 1 >= int(types.size());
    return FakeResponse::json(serialized(boost::json::object{
        {"size", values.size()}, {"start", start}, {"limit", 1}, {"isLastPage", last}, {"values", values}}));
}

// The version-9 fields of a project's issue type, all on one page.
FakeResponse typeFields(FakeJira &jira, const RouteParams &params, const boost::json::array &extra)
{
    const boost::json::object *project = jira.seed()->project(params.value(QStringLiteral("project")));
    // The project is tested first, because typeOf needs one to look in.
    if (!project || !typeOf(*project, params.value(QStringLiteral("type"))))
        return FakeResponse::jiraError(404, QStringLiteral("Issue type not found"));
    // The same fields as in createMeta, but as a list whose entries keep their "fieldId". A test's
    // own fields are counted in "total".
    const boost::json::array values = formFields(jira, IssueJson::string(project->if_contains("key")), extra);
    return FakeResponse::json(jira.render(boost::json::object{{"maxResults", 50}, {"startAt", 0}, {"total", values.size()},
                                                              {"isLast", true}, {"values", values}},
                                          QStringLiteral("2")));
}

// Registers the three routes together, so that the field map, the field list and the form all know
// the same extra fields. Each handler holds its own copy of the array, since the parameter ends
// with this call, but only a reference to jira, which has to outlive the routes.
void routeFields(FakeJira &jira, boost::json::array extra)
{
    jira.route("GET", QStringLiteral("/rest/api/2/issue/createmeta"),
               [&jira, extra](const RecordedRequest &request, const RouteParams &) {
                   return createMeta(jira, request, extra);
               });
    jira.route("GET", QStringLiteral("/rest/api/2/issue/createmeta/{project}/issuetypes/{type}"),
               [&jira, extra](const RecordedRequest &, const RouteParams &params) {
                   return typeFields(jira, params, extra);
               });
    jira.route("GET", QStringLiteral("/secure/QuickCreateIssue!default.jspa"),
               [&jira, extra](const RecordedRequest &request, const RouteParams &) {
                   // One address serves two forms: without "pid" the client is still choosing a
                   // project and gets the project field, with it the order of the fields.
                   if (!request.hasQueryItem(QStringLiteral("pid")))
                       return FakeResponse::json(projectGroupsForm(*jira.seed()));
                   return FakeResponse::json(fieldOrderForm(request, extra));
               });
}

} // namespace

// Takes the field out of both places where the form names it, the "fields" list and the tabs. The
// createmeta routes are not touched, so the field is still offered there but has no place in the
// order. The form is made without extra fields, so those that addFormFields had put on it before
// are gone from it.
void CreateRoutes::leaveOutOfFieldOrder(FakeJira &jira, const QString &fieldId)
{
    jira.route("GET", QStringLiteral("/secure/QuickCreateIssue!default.jspa"),
               [&jira, id = fieldId.toStdString()](const RecordedRequest &request, const RouteParams &) {
                   // The new route replaces the whole address, so the project form has to be
                   // served here again.
                   if (!request.hasQueryItem(QStringLiteral("pid")))
                       return FakeResponse::json(projectGroupsForm(*jira.seed()));
                   boost::json::value form = boost::json::parse(fieldOrderForm(request, {}).toStdString());
                   // Fits both lists, since the entries of "fields" and those of a tab each carry
                   // an "id".
                   const auto named = [&id](const boost::json::value &field) { return field.at("id").as_string() == id; };
                   boost::json::array &fields = form.at("fields").as_array();
                   fields.erase(std::remove_if(fields.begin(), fields.end(), named), fields.end());
                   for (boost::json::value &tab : form.at("sortedTabs").as_array()) {
                       boost::json::array &listed = tab.at("fields").as_array();
                       listed.erase(std::remove_if(listed.begin(), listed.end(), named), listed.end());
                   }
                   return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(form)));
               });
}

void CreateRoutes::install(FakeJira &jira)
{
    // Starts with no extra fields; addFormFields later registers the same three routes with a
    // test's own.
    routeFields(jira, {});
    jira.route("GET", QStringLiteral("/rest/api/2/issue/createmeta/{project}/issuetypes"),
               [&jira](const RecordedRequest &, const RouteParams &params) {
                   const boost::json::object *project = jira.seed()->project(params.value(QStringLiteral("project")));
                   if (!project)
                       return FakeResponse::jiraError(404, QStringLiteral("No project could be found"));
                   boost::json::array values;
                   for (const auto &type : project->at("issueTypes").as_array())
                       values.push_back(issueTypeShown(type));
                   // Taken before the values are moved into the answer. All types stand on one
                   // page, whatever paging the request asks for.
                   const auto total = values.size();
                   return FakeResponse::json(jira.render(
                       boost::json::object{{"maxResults", 1000}, {"startAt", 0}, {"total", total}, {"isLast", true},
                                           {"values", values}},
                       QStringLiteral("2")));
               });
    jira.route("GET", QStringLiteral("/rest/api/1.0/labels/suggest"),
               [&jira](const RecordedRequest &request, const RouteParams &) { return labelSuggestions(jira, request); });
    jira.route("GET", QStringLiteral("/rest/servicedeskapi/requesttype"),
               [](const RecordedRequest &request, const RouteParams &) { return requestTypesPage(request); });
}

// Replaces the extra fields and doesn't add to them: a second call drops those of the first, so a
// test passes all its fields at once. As it registers all three routes again, it also ends the
// effect of an earlier leaveOutOfFieldOrder or serveEndlessFieldPages.
void CreateRoutes::addFormFields(FakeJira &jira, boost::json::array fields)
{
    routeFields(jira, std::move(fields));
}

// Makes a field list that never ends, for clients that must stop by a limit of their own. Each
// page has one field, numbered from its start: startAt 0 gives customfield_30000 and startAt 1
// gives customfield_30001. "isLast" is false on each page and there is no "total" to stop at. The
// project and the type are not looked up, so any pair gets these pages.
void CreateRoutes::serveEndlessFieldPages(FakeJira &jira)
{
    jira.route("GET", QStringLiteral("/rest/api/2/issue/createmeta/{project}/issuetypes/{type}"),
               [](const RecordedRequest &request, const RouteParams &) {
                   const int start = request.queryValue(QStringLiteral("startAt")).toInt();
                   const boost::json::object field{{"fieldId", "customfield_" + std::to_string(30000 + start)},
                                                   {"name", "Page field"}, {"required", false}};
                   return FakeResponse::json(serialized(boost::json::object{
                       {"startAt", start}, {"maxResults", 1}, {"isLast", false}, {"values", boost::json::array{field}}}));
               });
}

// Keeps the two forms of the version in step: the numbers 9, 12 and 0 become the list [9,12,0] and
// the text "9.12.0". They are written into the seed's server information, whose other members stay
// as they are. An empty list gives an empty array and an empty text.
void CreateRoutes::setServerVersion(FakeJira &jira, const QList<int> &numbers)
{
    boost::json::array listed;
    QStringList parts;
    for (int number : numbers) {
        listed.push_back(number);
        parts << QString::number(number);
    }
    boost::json::object &info = jira.seed()->serverInfoServer;
    info["versionNumbers"] = std::move(listed);
    info["version"] = parts.join(QLatin1Char('.')).toStdString();
}

} // namespace fake_jira

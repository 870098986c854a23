/*
 * Serves the project tools: components and versions with their create, change and delete, the
 * paged project search, status categories and a board report's page. The lists live in one
 * ProjectTools that the handlers and the caller of install() share, so what a test changes there
 * shows in later answers. A write is parsed, checked by the resource's rules if it has any, stored
 * in its list, and on a change or delete carried over to the copies that the store's issues hold.
 * A site without a seed works too, with no issues to follow.
 */
#include "support/fake_jira/project_tool_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>

namespace fake_jira {

namespace {

namespace json = boost::json;

// The error code keeps malformed JSON from throwing; it gives nullopt, as does valid JSON that is
// an array or a plain value.
std::optional<json::object> bodyObject(const RecordedRequest &request)
{
    boost::system::error_code error;
    auto body = json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
    if (error || !body.is_object())
        return std::nullopt;
    return body.as_object();
}

// Matches text ids only and returns end() for none. The iterator holds until the list grows or
// shrinks, so callers must finish with it before that.
json::array::iterator findById(json::array &items, const QString &id)
{
    return std::find_if(items.begin(), items.end(), [&](const json::value &item) {
        const auto *value = item.as_object().if_contains("id");
        return value && value->is_string() && value->get_string() == id.toStdString();
    });
}

// Jira takes project ids as numbers or as texts.
std::string idText(const json::value &value)
{
    // The number 10000 and the text "10000" both become 10000. A text cannot go through
    // serialize(), which would put quotes around it.
    return value.is_string() ? std::string(value.get_string()) : json::serialize(value);
}

// Returns copies in the list's order; an item without `key` belongs to no project and is left out.
json::array forProject(const json::array &items, const char *key, const json::value &wanted)
{
    json::array matching;
    for (const auto &item : items)
        if (const auto *value = item.as_object().if_contains(key); value && idText(*value) == idText(wanted))
            matching.push_back(item);
    return matching;
}

// An entry that is no object is simply no match, so callers can run this over an issue's list
// without checking its entries.
bool isItem(const json::value &item, const QString &id)
{
    return item.is_object() && IssueJson::string(item.as_object().if_contains("id")) == id;
}

// Counts issues, not mentions: one that carries the item twice adds one. Without a store the count
// is zero.
int issuesCarrying(const SeedData *store, const char *issueField, const QString &id)
{
    if (!store)
        return 0;
    return int(std::count_if(store->issues.begin(), store->issues.end(), [&](const json::value &issue) {
        const auto *list = issue.at("fields").as_object().if_contains(issueField);
        return list && list->is_array()
            && std::any_of(list->get_array().begin(), list->get_array().end(), [&](const json::value &item) { return isItem(item, id); });
    }));
}

// Each copy of the item on the store's issues is replaced by `replacement` or, without one, dropped.
void onIssues(SeedData *store, const std::vector<const char *> &issueFields, const QString &id,
              const json::object *replacement)
{
    if (!store)
        return;
    for (auto &issue : store->issues) {
        json::object &fields = issue.as_object()["fields"].as_object();
        for (const char *name : issueFields) {
            auto *list = fields.if_contains(name);
            if (!list || !list->is_array())
                continue;
            // Built anew instead of erased in place, so the order is kept: with B changed [A, B,
            // C] becomes [A, B', C], with B deleted [A, C]. A replacement goes through onIssue(),
            // as the issues hold their own form of an item.
            json::array kept;
            for (const auto &item : list->get_array()) {
                if (!isItem(item, id))
                    kept.push_back(item);
                else if (replacement)
                    kept.push_back(ProjectTools::onIssue(*replacement));
            }
            *list = std::move(kept);
        }
    }
}

// What a resource checks and completes of an item before a create or an update stores it
// (`stored` is the item before an update, null on a create); an answer refuses the change.
using Admit = std::function<std::optional<FakeResponse>(json::object &item, const json::object *stored,
                                                        const json::array &items)>;

// Jira's 400 for a field it refuses: {"errorMessages":[],"errors":{field: message}}.
FakeResponse fieldError(const char *field, const char *message)
{
    const json::object error{{"errorMessages", json::array{}}, {"errors", json::object{{field, message}}}};
    return FakeResponse::json(QByteArray::fromStdString(json::serialize(error)), 400);
}

// A missing member and one that is no text both read as empty, so the rules below treat them
// alike.
std::string stringOf(const json::object &item, const char *key)
{
    const auto *value = item.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

// Versions as Cloud keeps them: both flags always answered, a release without a date released
// today, a name once per project, and no release before the start.
Admit versionRules(FakeJira &jira)
{
    // Completes `item` in place, even when it is refused in the end. Callers must therefore pass a
    // request body or a copy, never the stored item itself.
    return [&jira](json::object &item, const json::object *stored, const json::array &items) -> std::optional<FakeResponse> {
        // Must come first: the lines below read "released" as a bool without asking for its type.
        for (const char *flag : {"released", "archived"})
            if (!item.contains(flag) || !item.at(flag).is_bool())
                item[flag] = false;
        // True for a version created as released, and for an update that takes it from unreleased
        // to released. An edit of one already released does not count, so its missing date is not
        // filled in afterwards.
        const bool newlyReleased = item.at("released").as_bool() && !(stored && stored->contains("released")
                                                                      && stored->at("released") == true);
        // Today by the site's own clock, so a test that sets the clock knows the date. A date sent
        // with the request is kept.
        if (newlyReleased && stringOf(item, "releaseDate").empty())
            item["releaseDate"] = jira.now().date().toString(Qt::ISODate).toStdString();
        // Lowered as a QString, so letters outside ASCII fold as well and "Été" clashes with
        // "été".
        const std::string name = QString::fromStdString(stringOf(item, "name")).toLower().toStdString();
        const std::string project = item.contains("projectId") ? idText(item.at("projectId")) : std::string();
        for (const auto &other : items) {
            const json::object &version = other.as_object();
            // An update meets its own stored entry in the list; without this skip, changing just
            // the description would clash with the version's own name.
            if (stored && stringOf(version, "id") == stringOf(*stored, "id"))
                continue;
            // Compared as texts, so a project id sent as a number and one sent as a string name
            // the same project.
            const std::string otherProject = version.contains("projectId") ? idText(version.at("projectId")) : "";
            if (otherProject == project && QString::fromStdString(stringOf(version, "name")).toLower().toStdString() == name)
                return fieldError("name", "A version with this name already exists in this project.");
        }
        const std::string start = stringOf(item, "startDate");
        const std::string release = stringOf(item, "releaseDate");
        // ISO dates sort as texts, year first, so "<" is enough; the same day for both is
        // accepted. The date filled in above counts here too: a version that starts tomorrow and
        // is released now without a date gets today's and is refused.
        if (!start.empty() && !release.empty() && release < start)
            return fieldError("releaseDate", "The release date must be on or after the start date.");
        return std::nullopt;
    };
}

// A create or update whose body misses a required field gets Jira's 400.
// Under /rest/api/{version}/<resource>, in either version a deployment serves.
void routeCollection(FakeJira &jira, std::shared_ptr<ProjectTools> tools, json::array ProjectTools::*items,
                     const QString &resource, const char *required, int firstId, std::vector<const char *> issueFields,
                     Admit admit = {})
{
    // On the heap because the handler's captures are const, while the number must go on from
    // request to request. It only grows, so the id of a deleted item is not given out again.
    auto nextId = std::make_shared<int>(firstId);
    const QString path = QStringLiteral("/rest/api/{version}/") + resource;
    // All but the site is captured by value, as this function has returned when a request comes.
    // `required` and the field names are copied as bare pointers and so have to be string literals
    // or live as long as the routes.
    jira.route("POST", path, [=, &jira](const RecordedRequest &request, const RouteParams &params) {
        const QString version = params.value(QStringLiteral("version"));
        auto body = bodyObject(request);
        if (!body || !body->contains(required))
            return FakeResponse::jiraError(400, QStringLiteral("%1 is required").arg(QLatin1String(required)));
        // Asked before the id is taken, so a refused create uses up no number. The null tells the
        // rules that nothing was stored before.
        if (admit)
            if (auto refused = admit(*body, nullptr, (*tools).*items))
                return *refused;
        // An "id" or "self" sent in the body is overwritten. The first component created gets
        // "10300", the next "10301".
        const std::string id = std::to_string((*nextId)++);
        (*body)["id"] = id;
        (*body)["self"] = "{baseUrl}/rest/api/" + version.toStdString() + '/' + resource.toStdString() + '/' + id;
        ((*tools).*items).push_back(*body);
        return FakeResponse::json(jira.render(*body, version), 201);
    });
    jira.route("PUT", path + QStringLiteral("/{id}"), [=, &jira](const RecordedRequest &request, const RouteParams &params) {
        auto &list = (*tools).*items;
        const auto found = findById(list, params.value(QStringLiteral("id")));
        const auto body = bodyObject(request);
        // An unknown id wins over an unreadable body: with both wrong the answer is 404.
        if (found == list.end() || !body)
            return FakeResponse::jiraError(found == list.end() ? 404 : 400, QStringLiteral("Cannot change it"));
        // The change is made on a copy and moved into the list only after the rules have passed,
        // so a refusal leaves the stored item untouched.
        json::object changed = found->as_object();
        // Members the body does not name keep their value: {"name": "B"} alone leaves the
        // description. The id is skipped, since the lookup here and the copies on the issues
        // depend on it.
        for (const auto &member : *body)
            if (member.key() != "id")
                changed[member.key()] = member.value();
        if (admit)
            if (auto refused = admit(changed, &found->as_object(), list))
                return *refused;
        found->as_object() = std::move(changed);
        // Runs after the item is stored, so the issues receive the merged item and not just the
        // members that were sent.
        onIssues(jira.seed(), issueFields, params.value(QStringLiteral("id")), &found->as_object());
        return FakeResponse::json(jira.render(*found, params.value(QStringLiteral("version"))));
    });
    jira.route("DELETE", path + QStringLiteral("/{id}"), [=, &jira](const RecordedRequest &, const RouteParams &params) {
        auto &list = (*tools).*items;
        const auto found = findById(list, params.value(QStringLiteral("id")));
        if (found == list.end())
            return FakeResponse::jiraError(404, QStringLiteral("No such item"));
        // `found` is no longer usable after this, so the next step takes the id from the path
        // again.
        list.erase(found);
        // Null means no replacement: the item disappears from the issues' lists.
        onIssues(jira.seed(), issueFields, params.value(QStringLiteral("id")), nullptr);
        FakeResponse gone;
        gone.status = 204;
        return gone;
    });
}

} // namespace

// With a seed its own tools are used, so other users of that seed see the same lists; otherwise a
// new set is made for this site. The returned pointer lets a test read or change them while the
// site runs.
std::shared_ptr<ProjectTools> ProjectToolRoutes::install(FakeJira &jira)
{
    auto tools = jira.seed() ? jira.seed()->tools : ProjectTools::fromSeed();

    FakeJira *site = &jira;
    jira.route("GET", QStringLiteral("/rest/api/3/project/search"), [tools, site](const RecordedRequest &request, const RouteParams &) {
        // Asked by "id": the site's projects of those ids, on one page.
        if (const QStringList ids = request.queryValues(QStringLiteral("id")); !ids.isEmpty()) {
            // Ids the site does not know are left out without an error, and "total" counts the
            // projects found, not the ids asked for.
            json::array values;
            for (const json::value &project : site->seed() ? site->seed()->projects : json::array())
                if (ids.contains(QString::fromUtf8(project.at("id").as_string().c_str())))
                    values.push_back(project);
            // The members are evaluated in order, so the size is read before `values` is moved
            // away.
            const json::object page{{"maxResults", 50}, {"startAt", 0}, {"total", values.size()},
                                    {"isLast", true}, {"values", std::move(values)}};
            return FakeResponse::json(site->render(page, QStringLiteral("3")));
        }
        // A missing or unreadable number reads as 0, and a negative start is raised to 0 as well.
        const int startAt = std::max(0, request.queryValue(QStringLiteral("startAt")).toInt());
        // Kept from 1 to 50, so a page moves forward by at least one project; an absent
        // "maxResults" ends up as 1.
        const int maxResults = std::clamp(request.queryValue(QStringLiteral("maxResults")).toInt(), 1, 50);
        json::array values;
        // These projects are made from their position and are not in the store. With 120 of them,
        // a start of 100 and a page of 50, the loop stops after twenty, ids 20100 to 20119, and
        // 150 >= 120 marks the page as last. A start beyond the end gives an empty last page.
        for (int i = startAt; i < tools->searchProjects && i < startAt + maxResults; ++i)
            values.push_back(json::object{{"id", std::to_string(20000 + i)},
                                          {"key", "TP" + std::to_string(i + 1)},
                                          {"name", "Project " + std::to_string(i + 1)},
                                          {"projectTypeKey", "software"}});
        const bool isLast = startAt + maxResults >= tools->searchProjects;
        const json::object page{{"maxResults", maxResults}, {"startAt", startAt}, {"total", tools->searchProjects},
                                {"isLast", isLast}, {"values", std::move(values)}};
        return FakeResponse::json(QByteArray::fromStdString(json::serialize(page)));
    });
    jira.route("GET", QStringLiteral("/rest/api/{version}/project/{key}/components"),
               [&jira, tools](const RecordedRequest &, const RouteParams &params) {
                   // Components name their project by key, so the path's key is compared as it
                   // stands.
                   const auto list = forProject(tools->components, "project", json::string(params.value("key").toStdString()));
                   return FakeResponse::json(jira.render(list, params.value(QStringLiteral("version"))));
               });
    jira.route("GET", QStringLiteral("/rest/api/{version}/project/{key}/versions"),
               [&jira, tools](const RecordedRequest &, const RouteParams &params) {
                   // Versions carry the project's numeric id instead, so the store translates
                   // first. When it gives no text id, or there is no store, the id falls back to
                   // 10000. An id that is found must begin with digits, as std::stoll throws
                   // otherwise.
                   const auto *project = jira.seed() ? jira.seed()->project(params.value("key")) : nullptr;
                   const auto *id = project ? project->if_contains("id") : nullptr;
                   const json::value wanted = id && id->is_string() ? json::value(std::stoll(id->get_string().c_str()))
                                                                  : json::value(10000);
                   return FakeResponse::json(jira.render(forProject(tools->versions, "projectId", wanted),
                                                         params.value(QStringLiteral("version"))));
               });
    jira.route("GET", QStringLiteral("/rest/api/{version}/component/{id}/relatedIssueCounts"),
               [&jira, tools](const RecordedRequest &, const RouteParams &params) {
                   const QString id = params.value(QStringLiteral("id"));
                   const QString version = params.value(QStringLiteral("version"));
                   // Asked first, so an unknown component answers 404 while a known one that no
                   // issue uses answers a count of 0.
                   if (findById(tools->components, id) == tools->components.end())
                       return FakeResponse::jiraError(404, QStringLiteral("No such component"));
                   // Counted afresh for each request, so edits of the issues and deletes show at
                   // once.
                   const json::object counts{
                       {"self", "{baseUrl}/rest/api/" + version.toStdString() + "/component/" + id.toStdString()},
                       {"issueCount", issuesCarrying(jira.seed(), "components", id)}};
                   return FakeResponse::json(jira.render(counts, version));
               });
    // Without rules of its own: a body with a "project" is enough for a create.
    routeCollection(jira, tools, &ProjectTools::components, QStringLiteral("component"), "project", 10300,
                    {"components"});
    // An issue names versions in two fields, and both must be listed for a rename or a delete to
    // reach each copy.
    routeCollection(jira, tools, &ProjectTools::versions, QStringLiteral("version"), "projectId", 10400,
                    {"fixVersions", "versions"}, versionRules(jira));
    // A board report's page as the web view opens it, and the pictures of the report tiles.
    jira.route("GET", QStringLiteral("/jira/software/projects/{key}/boards/{board}/reports/{report}"),
               [](const RecordedRequest &, const RouteParams &params) {
                   // The path's parts go into markup, so "<" and "&" in them have to be escaped to
                   // show as text.
                   const QString title = params.value(QStringLiteral("report")).toHtmlEscaped();
                   // The three values go into one arg() call, which replaces them in a single
                   // pass; in chained calls a "%2" inside the report's name would be filled in as
                   // well.
                   return FakeResponse::html(QStringLiteral("<html><head><title>%1</title></head><body><h1 id=\"report\">%1</h1>"
                                                            "<p>%2, board %3</p></body></html>")
                                                 .arg(title, params.value(QStringLiteral("key")).toHtmlEscaped(),
                                                      params.value(QStringLiteral("board")).toHtmlEscaped())
                                                 .toUtf8());
               },
               FakeJira::Access::Anonymous);
    // One picture for any file name, open to callers without a session as the report page is.
    jira.route("GET", QStringLiteral("/images/reports/{file}"), [](const RecordedRequest &, const RouteParams &) {
        FakeResponse picture;
        picture.headers = {{"Content-Type", "image/svg+xml"}};
        picture.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48"><rect width="48" height="48" )"
                       R"(fill="#4c9aff"/><path d="M8 40 L20 24 L30 32 L40 12" stroke="white" stroke-width="4" fill="none"/></svg>)";
        return picture;
    }, FakeJira::Access::Anonymous);
    jira.route("GET", QStringLiteral("/rest/api/{version}/statuscategory"),
               [&jira, tools](const RecordedRequest &, const RouteParams &params) {
                   return FakeResponse::json(jira.render(tools->statusCategories, params.value(QStringLiteral("version"))));
               });
    return tools;
}

} // namespace fake_jira

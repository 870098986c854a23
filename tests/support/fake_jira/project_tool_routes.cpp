#include "support/fake_jira/project_tool_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QFile>

#include <algorithm>

namespace fake_jira {

namespace {

namespace json = boost::json;

json::object seedFile()
{
    QFile file(QStringLiteral(":/fake_jira/seed/project_tools.json"));
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    return json::parse(std::string_view(text.constData(), size_t(text.size()))).as_object();
}

std::optional<json::object> bodyObject(const RecordedRequest &request)
{
    boost::system::error_code error;
    auto body = json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
    if (error || !body.is_object())
        return std::nullopt;
    return body.as_object();
}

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
    return value.is_string() ? std::string(value.get_string()) : json::serialize(value);
}

json::array forProject(const json::array &items, const char *key, const json::value &wanted)
{
    json::array matching;
    for (const auto &item : items)
        if (const auto *value = item.as_object().if_contains(key); value && idText(*value) == idText(wanted))
            matching.push_back(item);
    return matching;
}

// A create or update whose body misses a required field gets Jira's 400.
void routeCollection(FakeJira &jira, std::shared_ptr<ProjectTools> tools, json::array ProjectTools::*items,
                     const QString &path, const char *required, int firstId)
{
    auto nextId = std::make_shared<int>(firstId);
    jira.route("POST", path, [=](const RecordedRequest &request, const RouteParams &) {
        auto body = bodyObject(request);
        if (!body || !body->contains(required))
            return FakeResponse::jiraError(400, QStringLiteral("%1 is required").arg(QLatin1String(required)));
        (*body)["id"] = std::to_string((*nextId)++);
        ((*tools).*items).push_back(*body);
        return FakeResponse::json(QByteArray::fromStdString(json::serialize(*body)), 201);
    });
    jira.route("PUT", path + QStringLiteral("/{id}"), [=](const RecordedRequest &request, const RouteParams &params) {
        auto &list = (*tools).*items;
        const auto found = findById(list, params.value(QStringLiteral("id")));
        const auto body = bodyObject(request);
        if (found == list.end() || !body)
            return FakeResponse::jiraError(found == list.end() ? 404 : 400, QStringLiteral("Cannot change it"));
        for (const auto &member : *body)
            found->as_object()[member.key()] = member.value();
        return FakeResponse::json(QByteArray::fromStdString(json::serialize(*found)));
    });
    jira.route("DELETE", path + QStringLiteral("/{id}"), [=](const RecordedRequest &, const RouteParams &params) {
        auto &list = (*tools).*items;
        const auto found = findById(list, params.value(QStringLiteral("id")));
        if (found == list.end())
            return FakeResponse::jiraError(404, QStringLiteral("No such item"));
        list.erase(found);
        FakeResponse gone;
        gone.status = 204;
        return gone;
    });
}

} // namespace

std::shared_ptr<ProjectTools> ProjectToolRoutes::install(FakeJira &jira)
{
    auto tools = std::make_shared<ProjectTools>();
    const json::object seed = seedFile();
    tools->components = seed.at("components").as_array();
    tools->versions = seed.at("versions").as_array();
    tools->statusCategories = seed.at("statusCategories").as_array();

    jira.route("GET", QStringLiteral("/rest/api/3/project/search"), [tools](const RecordedRequest &request, const RouteParams &) {
        const int startAt = std::max(0, request.queryValue(QStringLiteral("startAt")).toInt());
        const int maxResults = std::clamp(request.queryValue(QStringLiteral("maxResults")).toInt(), 1, 50);
        json::array values;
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
    jira.route("GET", QStringLiteral("/rest/api/3/project/{key}/components"),
               [&jira, tools](const RecordedRequest &, const RouteParams &params) {
                   const auto list = forProject(tools->components, "project", json::string(params.value("key").toStdString()));
                   return FakeResponse::json(jira.render(list, QStringLiteral("3")));
               });
    jira.route("GET", QStringLiteral("/rest/api/3/project/{key}/versions"),
               [&jira, tools](const RecordedRequest &, const RouteParams &params) {
                   const auto *project = jira.seed() ? jira.seed()->project(params.value("key")) : nullptr;
                   const auto *id = project ? project->if_contains("id") : nullptr;
                   const json::value wanted = id && id->is_string() ? json::value(std::stoll(id->get_string().c_str()))
                                                                  : json::value(10000);
                   return FakeResponse::json(jira.render(forProject(tools->versions, "projectId", wanted), QStringLiteral("3")));
               });
    jira.route("GET", QStringLiteral("/rest/api/3/component/{id}/relatedIssueCounts"),
               [tools](const RecordedRequest &, const RouteParams &params) {
                   if (findById(tools->components, params.value(QStringLiteral("id"))) == tools->components.end())
                       return FakeResponse::jiraError(404, QStringLiteral("No such component"));
                   return FakeResponse::json(R"({"self":"component","issueCount":7})");
               });
    routeCollection(jira, tools, &ProjectTools::components, QStringLiteral("/rest/api/3/component"), "project", 10300);
    routeCollection(jira, tools, &ProjectTools::versions, QStringLiteral("/rest/api/3/version"), "projectId", 10400);
    jira.route("GET", QStringLiteral("/rest/api/{version}/statuscategory"),
               [&jira, tools](const RecordedRequest &, const RouteParams &params) {
                   return FakeResponse::json(jira.render(tools->statusCategories, params.value(QStringLiteral("version"))));
               });
    return tools;
}

} // namespace fake_jira

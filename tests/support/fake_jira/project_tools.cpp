/*
 * Keeps a fake site's components and versions as JSON arrays and answers lookups by scanning them
 * from the front. Both kinds go through the same helpers and differ only in the member that ties
 * them to a project. Single lookups return pointers into the arrays, while the per-project lists
 * are copies. Entries have to be JSON objects, because as_object() throws on anything else.
 */
#include "support/fake_jira/project_tools.h"

#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/route_helpers.h"

#include <QDate>

#include <boost/json.hpp>

namespace fake_jira {

namespace {

// Jira takes ids as numbers or as texts.
QString idText(const boost::json::value *value)
{
    // An absent member gives an empty text, which findTool takes as "no id given". Numbers are
    // serialized, so 10000 and "10000" compare equal.
    if (!value)
        return {};
    return value->is_string() ? IssueJson::string(value) : QString::fromStdString(boost::json::serialize(*value));
}

boost::json::array toolsOf(const boost::json::array &items, const char *projectMember, const QString &project)
{
    boost::json::array found;
    for (const auto &item : items) {
        if (idText(item.as_object().if_contains(projectMember)) == project)
            found.push_back(item);
    }
    return found;
}

// The result points into `items`, so adding to or erasing from that array can leave it dangling.
const boost::json::object *findTool(const boost::json::array &items, const char *projectMember, const QString &project,
                                    const boost::json::value &reference)
{
    const auto *wanted = reference.if_object();
    if (!wanted)
        return nullptr;
    const QString id = idText(wanted->if_contains("id"));
    const QString name = IssueJson::string(wanted->if_contains("name"));
    for (const auto &item : items) {
        const auto &tool = item.as_object();
        if (idText(tool.if_contains(projectMember)) != project)
            continue;
        // An id, when given, decides alone: an unknown id finds nothing even if the name would
        // match. The name counts only without an id.
        if ((!id.isEmpty() && idText(tool.if_contains("id")) == id)
            || (id.isEmpty() && !name.isEmpty() && IssueJson::string(tool.if_contains("name")) == name))
            return &tool;
    }
    return nullptr;
}

} // namespace

const boost::json::object *ProjectTools::component(const QString &projectKey, const boost::json::value &reference) const
{
    return findTool(components, "project", projectKey, reference);
}

const boost::json::object *ProjectTools::version(const QString &projectId, const boost::json::value &reference) const
{
    return findTool(versions, "projectId", projectId, reference);
}

boost::json::array ProjectTools::componentsOf(const QString &projectKey) const
{
    return toolsOf(components, "project", projectKey);
}

boost::json::array ProjectTools::versionsOf(const QString &projectId) const
{
    return toolsOf(versions, "projectId", projectId);
}

boost::json::object ProjectTools::onIssue(const boost::json::object &item)
{
    boost::json::object shown;
    // Other members, such as projectId and startDate, stay off the issue, and one the item lacks
    // is left out rather than set to null.
    for (const char *name : {"self", "id", "name", "description", "archived", "released", "releaseDate"}) {
        if (const auto *value = item.if_contains(name))
            shown[name] = *value;
    }
    return shown;
}

void ProjectTools::addVersions(int count, qint64 projectId)
{
    for (int i = 1; i <= count; ++i) {
        // Taken from the array size before the push: with 4 versions present the next id is 20004.
        // Names restart at V1 on each call.
        const std::string id = std::to_string(20000 + versions.size());
        const QDate start = QDate(2025, 1, 1).addDays(i % 400);
        boost::json::object version{{"self", "{baseUrl}/rest/api/3/version/" + id},
                                    {"id", id},
                                    {"name", QStringLiteral("V%1").arg(i).toStdString()},
                                    {"archived", i % 7 == 0},
                                    {"released", i % 3 == 0},
                                    {"projectId", projectId}};
        // For i = 12 there is no description (12 % 4 == 0), but there are dates, and the version
        // is released (12 % 3 == 0) and not archived.
        if (i % 4 != 0)
            version["description"] = "Release train " + std::to_string(i) + " with its fixes and features";
        if (i % 5 != 0) {
            version["startDate"] = start.toString(Qt::ISODate).toStdString();
            version["releaseDate"] = start.addDays(30).toString(Qt::ISODate).toStdString();
        }
        versions.push_back(std::move(version));
    }
}

std::shared_ptr<ProjectTools> ProjectTools::fromSeed()
{
    auto tools = std::make_shared<ProjectTools>();
    // at() and as_array() throw if a list is missing or is no array. Each call fills a fresh
    // object, so changes to one result don't reach another.
    const boost::json::object seed = RouteHelpers::seedFile("project_tools.json");
    tools->components = seed.at("components").as_array();
    tools->versions = seed.at("versions").as_array();
    tools->statusCategories = seed.at("statusCategories").as_array();
    return tools;
}

} // namespace fake_jira

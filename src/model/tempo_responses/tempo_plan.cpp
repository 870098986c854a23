/*
 * Reads what a plan is for from either a Jira issue or a flat object, and writes the flat form.
 * The "fields" key selects the source of the name, summary, icon and project; the remaining
 * members are read from the top level in both cases. Nothing is caught here, so a failed read
 * reaches the caller. Since toJson writes no "fields", its output takes the flat branch when read
 * again.
 */
#include "model/tempo_responses/tempo_plan.h"

#include "model/json_writer.h"
#include "model/tempo_responses/tempo_reads.h"

namespace model {

namespace {

using namespace tempo_reads;

// Copies each member of "avatarUrls" under its own name, so {"48x48": "a.png"} gives one entry
// with key "48x48". A missing object gives an empty map, while a value of another type fails.
QMap<QString, QString> avatarsOf(const JsonReader &r)
{
    QMap<QString, QString> avatars;
    if (const auto found = object(r, "avatarUrls")) {
        const JsonReader a(*found, "TempoPlan.avatarUrls");
        for (const auto &member : *found)
            avatars.insert(JsonReader::toQString(member.key()), a.textOrEmpty(member.key()));
    }
    return avatars;
}

} // namespace

TempoPlan TempoPlan::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TempoPlan");
    TempoPlan plan;
    plan.key = r.text("key");
    plan.id = integerOrDigits(r, "id");
    plan.type = r.text("type");
    if (r.object().contains("fields")) {
        // Once "fields" is present, it must be an object that holds both a project and an issue
        // type object; otherwise nested fails and no plan is returned.
        const JsonReader fields(nested(r, "fields"), "TempoPlan.fields");
        const JsonReader project(nested(fields, "project"), "TempoPlan.project");
        const JsonReader type(nested(fields, "issuetype"), "TempoPlan.issuetype");
        // The plan's name is the project's name here, while the issue's own title goes to summary.
        plan.name = project.text("name");
        plan.summary = fields.text("summary");
        plan.iconUrl = type.text("iconUrl");
        plan.projectKey = project.text("key");
        plan.projectId = integerOrDigits(project, "id");
    } else {
        plan.name = r.text("name");
        plan.summary = r.text("summary");
        plan.iconUrl = r.text("iconUrl");
        plan.projectKey = r.text("projectKey");
        // A plain integer read is enough for toJson output, which writes projectId as a number
        // even if Jira sent it as digits.
        plan.projectId = r.integer("projectId");
    }
    plan.iconName = r.text("iconName");
    plan.projectColor = r.text("projectColor");
    plan.avatarUrls = avatarsOf(r);
    plan.planItemUrl = r.text("planItemUrl");
    plan.issueStatus = object(r, "issueStatus");
    return plan;
}

boost::json::object TempoPlan::toJson() const
{
    // The avatars are always written as an object, empty if there are none. QMap iterates in key
    // order, so the members come out sorted by name.
    boost::json::object avatars;
    for (auto it = avatarUrls.cbegin(); it != avatarUrls.cend(); ++it)
        avatars[it.key().toStdString()] = JsonWriter::toValue(it.value());
    return JsonWriter(13)
        .add("key", key)
        .add("id", id)
        .add("type", type)
        .add("name", name)
        .add("summary", summary)
        .add("iconName", iconName)
        .add("iconUrl", iconUrl)
        .add("projectKey", projectKey)
        .add("projectId", projectId)
        .add("projectColor", projectColor)
        .add("avatarUrls", boost::json::value(std::move(avatars)))
        .add("planItemUrl", planItemUrl)
        .add("issueStatus", issueStatus ? boost::json::value(*issueStatus) : boost::json::value())
        .take();
}

} // namespace model

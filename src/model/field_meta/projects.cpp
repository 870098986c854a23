/*
 * Reads a create-meta project with its avatars and issue types, and renders it as JSON or as text.
 * One template serves both fromJson overloads and hands `Json` on to readElements, so the choice
 * between copying and taking over reaches the nested field objects.
 */
#include "model/field_meta/projects.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::field_meta {

namespace {

template <class Json>
ProjectsPtr readProjects(Json &&json)
{
    const JsonReader r(json, "Projects");
    auto project = std::make_shared<Projects>();
    project->id = r.text("id");
    project->key = r.text("key");
    project->name = r.text("name");
    project->avatarUrls = r.record<AvatarUrls>("avatarUrls");
    project->issuetypes = readElements<Issuetypes, Json>(r, json.as_object().if_contains("issuetypes"), "issuetypes");
    return project;
}

} // namespace

ProjectsPtr Projects::fromJson(const boost::json::value &json)
{
    return readProjects(json);
}

ProjectsPtr Projects::fromJson(boost::json::value &&json)
{
    return readProjects(std::move(json));
}

boost::json::object Projects::toJson() const
{
    JsonWriter w(5);
    w.add("id", id).add("key", key).add("name", name);
    if (avatarUrls)
        w.add("avatarUrls", avatarUrls);
    // Tests whether there is a list, not whether it has elements: an empty list still goes to the
    // writer.
    if (issuetypes)
        w.add("issuetypes", *issuetypes);
    return w.take();
}

QString Projects::toString() const
{
    QString text = QStringLiteral("project name : ") + name.value_or(QStringLiteral("null")) + QStringLiteral(" /issueTypes:");
    // Without a list the loop makes no turn and the text ends in "/issueTypes:". The elements are
    // dereferenced unchecked, so the list must hold no null pointers.
    for (const IssuetypesPtr &type : issuetypes.value_or(QList<IssuetypesPtr>()))
        text += QStringLiteral(" , ") + type->toString();
    return text;
}

} // namespace model::field_meta

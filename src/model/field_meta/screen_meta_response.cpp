/*
 * Reads and renders the outermost level of the create metadata: a response holds projects, these
 * hold issue types, and these hold the field metadata. Each level's fromJson passes on whether its
 * input may be moved from, and each toString appends the text of the level below.
 */
#include "model/field_meta/screen_meta_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::field_meta {

namespace {

template <class Json>
ScreenMetaResponsePtr readResponse(Json &&json)
{
    const JsonReader r(json, "ScreenMetaResponse");
    auto response = std::make_shared<ScreenMetaResponse>();
    response->projects = readElements<Projects, Json>(r, json.as_object().if_contains("projects"), "projects");
    return response;
}

} // namespace

ScreenMetaResponsePtr ScreenMetaResponse::fromJson(const boost::json::value &json)
{
    return readResponse(json);
}

ScreenMetaResponsePtr ScreenMetaResponse::fromJson(boost::json::value &&json)
{
    return readResponse(std::move(json));
}

boost::json::object ScreenMetaResponse::toJson() const
{
    JsonWriter w(1);
    if (projects)
        w.add("projects", *projects);
    return w.take();
}

QString ScreenMetaResponse::toString() const
{
    QString text;
    // Two projects named A and B without issue types give " | project name : A /issueTypes: |
    // project name : B /issueTypes:".
    for (const ProjectsPtr &project : projects.value_or(QList<ProjectsPtr>()))
        text += QStringLiteral(" | ") + project->toString();
    return text;
}

} // namespace model::field_meta

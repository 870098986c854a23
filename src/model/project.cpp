/*
 * Reads a Jira project, handing the lead, the avatars and the issue types to their own records.
 */
#include "model/project.h"

#include "model/json_reader.h"

namespace model {

Project Project::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Project");
    Project project;
    project.self = r.text("self");
    project.id = r.text("id");
    project.key = r.text("key");
    project.name = r.text("name");
    project.projectTypeKey = r.text("projectTypeKey");
    project.lead = r.record<JiraUser>("lead");
    project.avatarUrls = r.record<AvatarUrls>("avatarUrls");
    // The field is a plain list, so a project cannot tell absent issue types from none.
    project.issueTypes = r.list<IssueType>("issueTypes");
    return project;
}

} // namespace model

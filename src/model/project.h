#pragma once

#include "model/avatar_urls.h"
#include "model/issue_type.h"
#include "model/jira_user.h"

#include <QList>

namespace model {

/// A Jira project. It is only read, never written.
struct Project
{
    OptString self;
    OptString id;
    OptString key;
    OptString name;
    /// "software", "service_desk", "business" or "product_discovery".
    OptString projectTypeKey;
    std::optional<AvatarUrls> avatarUrls;
    std::optional<JiraUser> lead;
    QList<IssueType> issueTypes;

    static Project fromJson(const boost::json::value &json);

    /// A project from a row of the recent-projects table. The row's `priorityKey` column holds the
    /// project type key, its `projectID` the numeric id (may be empty).
    template <class Row>
    static Project fromRecentProject(const Row &row)
    {
        Project project;
        if (row.projectID)
            project.id = QString::number(*row.projectID);
        project.key = row.projectKey;
        project.name = row.projectName;
        project.projectTypeKey = row.priorityKey;
        project.avatarUrls = AvatarUrls{row.projectImageUrl, std::nullopt, std::nullopt};
        JiraUser lead;
        lead.displayName = row.leaderName;
        project.lead = lead;
        return project;
    }
};

} // namespace model

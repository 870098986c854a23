#pragma once

#include "model/list_view/jira_project_field.h"

namespace model {

/// The fields one issue type of the project offers.
struct IssueTypeFields
{
    QList<JiraProjectField> fields;

    /// "issueType" must be an object; "fields"."edges" is required.
    static IssueTypeFields fromJson(const boost::json::value &json);
};

} // namespace model

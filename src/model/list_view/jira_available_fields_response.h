#pragma once

#include "model/list_view/issue_type_fields.h"

namespace model {

/// The fields a business project offers, per issue type.
struct JiraAvailableFieldsResponse
{
    QList<IssueTypeFields> edges;

    /// From "data"."jiraBusinessAvailableFields"."edges", which is required.
    static JiraAvailableFieldsResponse fromJson(const boost::json::value &json);
};

} // namespace model

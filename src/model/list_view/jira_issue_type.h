#pragma once

#include "model/json_types.h"

namespace model {

/// The issue type a list of offered fields belongs to.
struct JiraIssueType
{
    OptString name;

    /// "issueTypeId" and "type" must be text when present; they are not kept.
    static JiraIssueType fromJson(const boost::json::value &json);
};

} // namespace model

#pragma once

#include "model/jira_form/jira_form_design.h"
#include "model/jira_form/jira_form_state.h"

#include <QDateTime>

namespace model {

/// One form attached to an issue with its design and answers; value-equal on all its fields.
struct JiraAttachedFormDetails
{
    OptString id;
    /// Empty unless the value is a non-empty ISO 8601 text.
    std::optional<QDateTime> updated;
    std::optional<JiraFormDesign> design;
    std::optional<JiraFormState> state;

    static JiraAttachedFormDetails fromJson(const boost::json::value &json);
    bool operator==(const JiraAttachedFormDetails &other) const = default;
};

} // namespace model

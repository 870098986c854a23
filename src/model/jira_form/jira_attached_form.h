#pragma once

#include "model/jira_form/jira_form_template.h"

#include <QDateTime>

namespace model {

/// One form attached to an issue; value-equal on all its fields.
struct JiraAttachedForm
{
    OptString id;
    std::optional<JiraFormTemplate> formTemplate;
    OptBool internal;
    OptBool submitted;
    OptBool lock;
    OptString name;
    /// Empty unless the value is a non-empty ISO 8601 text.
    std::optional<QDateTime> updated;

    static JiraAttachedForm fromJson(const boost::json::value &json);
    auto props() const { return std::tie(id, formTemplate, internal, submitted, lock, name, updated); }
    bool operator==(const JiraAttachedForm &other) const { return props() == other.props(); }
};

} // namespace model

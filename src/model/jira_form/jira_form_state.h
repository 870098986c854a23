#pragma once

#include "model/jira_form/form_reads.h"
#include "model/jira_form/jira_form_answer.h"

namespace model {

/// The state of a form with its answers by question id; value-equal on all its fields.
struct JiraFormState
{
    OptString visibility;
    OptString status;
    std::optional<FormMap<JiraFormAnswer>> answers;

    static JiraFormState fromJson(const boost::json::value &json);
    auto props() const { return std::tie(visibility, status, answers); }
    bool operator==(const JiraFormState &other) const { return props() == other.props(); }
};

} // namespace model

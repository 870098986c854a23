#pragma once

#include "model/jira_form/jira_form_submit_settings.h"

namespace model {

/// A form's name and submit settings; value-equal on both.
struct JiraFormSettings
{
    OptString name;
    std::optional<JiraFormSubmitSettings> submit;

    static JiraFormSettings fromJson(const boost::json::value &json);
    auto props() const { return std::tie(name, submit); }
    bool operator==(const JiraFormSettings &other) const { return props() == other.props(); }
};

} // namespace model

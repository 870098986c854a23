#pragma once

#include "model/jira_user.h"

namespace model {

/// The reporter of an issue; it carries no account id of its own.
class Reporter : public JiraUser
{
public:
    static Reporter fromJson(const boost::json::value &json);
};

} // namespace model

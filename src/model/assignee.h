#pragma once

#include "model/jira_user.h"

namespace model {

/// The assignee of an issue. Missing "name", "accountId" and "key" read as the empty text.
class Assignee : public JiraUser
{
public:
    static Assignee fromJson(const boost::json::value &json);
};

} // namespace model

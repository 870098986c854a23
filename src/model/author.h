#pragma once

#include "model/jira_user.h"

namespace model {

/// The author of an attachment.
class Author : public JiraUser
{
public:
    static Author fromJson(const boost::json::value &json);
};

} // namespace model

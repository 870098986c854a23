#pragma once

#include "model/jira_user.h"

namespace model {

/// A voter of an issue; value-equal on `self`, `key`, `name`. "avatarUrls" must be present.
class Voter : public JiraUser
{
public:
    static Voter fromJson(const boost::json::value &json);
    QList<OptString> props() const override;
};

} // namespace model

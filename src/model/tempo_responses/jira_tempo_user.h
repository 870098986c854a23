#pragma once

#include "model/json_types.h"

namespace model {

/// A Jira user as the user searches give it: a worklog's worker, a Tempo user field's value.
struct JiraTempoUser
{
    OptString self;
    OptString key;
    OptString accountId;
    OptString name;
    OptString avatarUrl;
    OptString displayName;

    static JiraTempoUser fromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    bool operator==(const JiraTempoUser &) const = default;
};

} // namespace model

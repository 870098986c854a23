#pragma once

#include "model/jira_user.h"

namespace model {

/// A watcher of an issue; value-equal on `self`, `name`, `key`. "avatarUrls" must be present.
class Watcher : public JiraUser
{
public:
    /// Whether the watchers screen shows this user as watching.
    bool isWatching = false;

    Watcher() = default;
    /// A watcher made from its user fields; without the flag it is not watching.
    explicit Watcher(const JiraUser &user, bool isWatching = false);

    static Watcher fromJson(const boost::json::value &json);
    Watcher copyWith(OptBool isWatching = std::nullopt) const;
    QList<OptString> props() const override;
};

} // namespace model

#pragma once

#include "model/avatar_urls.h"

#include <QList>

namespace model {

/// A Jira user; the base of the user roles (Assignee, Reporter, Author, Watcher, Voter).
/// Value-equal on `self` (derived roles may choose other fields) and only within one exact record type.
class JiraUser
{
public:
    OptString self;
    OptString key;
    OptString accountId;
    OptString name;
    OptString emailAddress;
    std::optional<AvatarUrls> avatarUrls;
    OptString displayName;
    OptString picture;
    OptBool active;
    OptString timeZone;
    /// Selection mark of the calendar's assignee filter; set only by copying.
    OptBool isSelected;

    JiraUser() = default;
    JiraUser(const JiraUser &) = default;
    JiraUser(JiraUser &&) = default;
    JiraUser &operator=(const JiraUser &) = default;
    JiraUser &operator=(JiraUser &&) = default;
    virtual ~JiraUser() = default;

    static JiraUser fromJson(const boost::json::value &json);
    /// The same writing for every role: "self", "key", "displayName", "accountId", "name",
    /// "emailAddress", "avatarUrls", "active", "timeZone".
    boost::json::object toJson() const;
    /// A plain JiraUser with every field carried over and the given selection mark (if any).
    JiraUser copyWith(OptBool isSelected = std::nullopt) const;
    /// The "no user" entry of the assignee pickers.
    static JiraUser empty();

    /// The equality fields in order.
    virtual QList<OptString> props() const;
    bool operator==(const JiraUser &other) const;
};

std::size_t qHash(const JiraUser &user, std::size_t seed = 0);

} // namespace model

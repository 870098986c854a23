#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QList>

#include <optional>

/// The records of the product-discovery ideas search: the ideas and the users, statuses and
/// issue types they name. Their `Meta` and `AvatarUrls` are this answer's own, apart from the
/// shared model's.
namespace model::jpd_search {

/// The number of comments on an idea.
struct Comments
{
    OptInt count;
    /// A null object gives an empty count.
    static Comments fromJson(const boost::json::value &json);
};

/// The number of issues linked to an idea.
struct IssueLinks
{
    OptInt count;
    static IssueLinks fromJson(const boost::json::value &json);
};

struct Meta
{
    std::optional<Comments> comments;
    std::optional<IssueLinks> issueLinks;
    /// A null object gives a Meta with both absent.
    static Meta fromJson(const boost::json::value &json);
};

/// One idea: its raw field values by field key (the rank field and every field a card shows).
struct JiraProductDiscoveryIssues
{
    OptInt id;
    OptString key;
    std::optional<boost::json::object> fields;
    /// Absent when the idea has no "meta" key.
    std::optional<Meta> meta;
    /// A null idea gives one with every member empty.
    static JiraProductDiscoveryIssues fromJson(const boost::json::value &json);
};

/// A user's avatar URLs by size.
struct AvatarUrls
{
    OptString x16;
    OptString x24;
    OptString x32;
    OptString x48;
    static AvatarUrls fromJson(const boost::json::value &json);
};

struct JPDUsers
{
    OptString key;
    OptString name;
    OptString displayName;
    OptBool active;
    OptString accountId;
    AvatarUrls avatarUrls;

    /// Fails without "avatarUrls".
    static JPDUsers fromJson(const boost::json::value &json);
    /// The value a people field of an idea is set to: {"accountId", "displayName", "avatarUrls"},
    /// the last being the 48-pixel URL as text.
    boost::json::object toJson() const;
};

struct JPDIssueType
{
    OptString self;
    OptString id;
    OptString description;
    OptString iconUrl;
    OptString name;
    OptBool subtask;
    OptInt avatarId;
    OptString entityId;
    OptInt hierarchyLevel;
    static JPDIssueType fromJson(const boost::json::value &json);
};

struct JPDStatusCategory
{
    OptString self;
    OptInt id;
    OptString key;
    OptString colorName;
    OptString name;
    static JPDStatusCategory fromJson(const boost::json::value &json);
};

struct JPDStatus
{
    OptString self;
    OptString description;
    OptString iconUrl;
    OptString name;
    OptString id;
    std::optional<JPDStatusCategory> statusCategory;
    static JPDStatus fromJson(const boost::json::value &json);
};

/// The values of one map of the search answer ("users", "statuses", "issueTypes"), each read
/// into the record, in the answer's order; the keys are not used. Absent or null gives none;
/// a map that is no object, or a value that is no object, fails.
template <class T>
QList<T> readMapValues(const boost::json::value &answer, std::string_view key);

} // namespace model::jpd_search

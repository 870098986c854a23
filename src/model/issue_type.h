#pragma once

#include "model/avatar_urls.h"
#include "model/status.h"

#include <QList>

#include <tuple>

namespace model {

/// An issue type, with its statuses in project status answers; value-equal on `id`.
struct IssueType
{
    OptString self;
    OptString id;
    OptString description;
    OptString iconUrl;
    OptString name;
    std::optional<AvatarUrls> avatar;
    OptBool subtask;
    OptInt avatarId;
    QList<Status> statuses;
    /// Selection mark of the calendar's type filter; set only by copying.
    OptBool isSelected;

    static IssueType fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    IssueType copyWith(OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(id); }
    bool operator==(const IssueType &other) const { return props() == other.props(); }
};

std::size_t qHash(const IssueType &type, std::size_t seed = 0);

} // namespace model

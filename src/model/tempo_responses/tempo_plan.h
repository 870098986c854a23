#pragma once

#include "model/json_types.h"

#include <QMap>

#include <optional>

namespace model {

/// What a plan is for, an issue or a project: Tempo Server's "planItemInfo", or the
/// Jira issue (with "fields") or project that the views fetch for a Cloud plan.
struct TempoPlan
{
    OptString key;
    OptInt id;
    OptString type;
    OptString name;
    OptString summary;
    OptString iconName;
    OptString iconUrl;
    OptString projectKey;
    OptInt projectId;
    OptString projectColor;
    /// Empty, never none, when the answer has no avatars.
    QMap<QString, QString> avatarUrls;
    OptString planItemUrl;
    std::optional<boost::json::object> issueStatus;

    static TempoPlan fromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    bool operator==(const TempoPlan &) const = default;
};

} // namespace model

#pragma once

#include <QString>

#include <variant>

/// Reads the object: by its key (`objectId`) on Data Center, by workspace and `id` on Cloud.
struct LoadDetailsRequest
{
    QString objectId;
    QString workspaceId;
    QString id;
    bool operator==(const LoadDetailsRequest &) const = default;
};

using InsightDetailsScreenEvent = std::variant<LoadDetailsRequest>;

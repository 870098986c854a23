#pragma once

#include "screens/updates/models/section.h"
#include "screens/updates/models/version.h"

/// The notes of one platform's newest release.
struct ReleaseNotes
{
    Version version;
    std::optional<QString> url;
    std::optional<std::vector<Section>> sections;

    static ReleaseNotes fromJson(const boost::json::value &value);
    /// "version", "sections" only when there is a section list, and "url".
    boost::json::object toJson() const;
    bool operator==(const ReleaseNotes &) const = default;
};

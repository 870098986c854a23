#pragma once

#include "model/canned_responses/content.h"

namespace model {

/// One service-desk canned response.
struct CannedResponse
{
    OptInt id;
    OptString title;
    OptBool enabled;
    /// Milliseconds since the epoch.
    OptInt lastUpdatedDate;
    OptString lastUpdatedUser;
    OptString createdUser;
    OptInt totalUsageCount;
    std::optional<Content> content;

    static CannedResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model

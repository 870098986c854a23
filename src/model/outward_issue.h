#pragma once

#include "model/linked_issue.h"

namespace model {

/// The other issue of a link when this issue is on the inward side.
struct OutwardIssue : LinkedIssue
{
    static OutwardIssue fromJson(const boost::json::value &json);
    /// As LinkedIssue::toJson, and logs the written object to the developer log.
    boost::json::object toJson() const;
};

} // namespace model

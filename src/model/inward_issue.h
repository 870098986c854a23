#pragma once

#include "model/linked_issue.h"

namespace model {

/// The other issue of a link when this issue is on the outward side.
struct InwardIssue : LinkedIssue
{
    static InwardIssue fromJson(const boost::json::value &json);
};

} // namespace model

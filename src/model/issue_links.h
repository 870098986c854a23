#pragma once

#include "model/inward_issue.h"
#include "model/outward_issue.h"
#include "model/type.h"

#include <tuple>

namespace model {

/// One link of an issue to another issue; value-equal on `id`. A link without "type" cannot be read.
struct IssueLinks
{
    OptString id;
    OptString self;
    Type type;
    std::optional<OutwardIssue> outwardIssue;
    std::optional<InwardIssue> inwardIssue;

    static IssueLinks fromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    auto props() const { return std::tie(id); }
    bool operator==(const IssueLinks &other) const { return props() == other.props(); }
};

std::size_t qHash(const IssueLinks &link, std::size_t seed = 0);

} // namespace model

#pragma once

#include "model/json_types.h"

namespace model {

/// A dashboard of a dashboard list.
struct DashboardsModel
{
    /// Read as text (Jira sends the number as text).
    OptString id;
    OptString name;
    OptString self;
    OptString view;
    OptBool isFavourite;

    static DashboardsModel fromJson(const boost::json::value &json);

    bool operator==(const DashboardsModel &) const = default;
};

} // namespace model

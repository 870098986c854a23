#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::details {

/// Extra facts of an object's details.
struct ExtendedInfo
{
    OptBool openIssuesExists;
    OptBool attachmentsExists;

    static ExtendedInfo fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ExtendedInfo &) const = default;
};

} // namespace model::assets::details

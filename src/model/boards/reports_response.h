#pragma once

#include "model/json_types.h"

#include <boost/json/array.hpp>

namespace model {

/// The reports a board offers ("/rest/agile/1.0/board/{id}/reports").
struct ReportsResponse
{
    boost::json::array reports;

    static ReportsResponse fromJson(const boost::json::value &json);
};

} // namespace model

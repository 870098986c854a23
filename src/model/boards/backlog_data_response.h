#pragma once

#include "model/json_types.h"

#include <boost/json/array.hpp>

namespace model {

/// The backlog of the older board resource ("xboard/plan/backlog/data.json").
struct BacklogDataResponse
{
    /// The backlog's issue entries, as the server gives them.
    boost::json::array issues;
    OptInt rankCustomFieldId;

    static BacklogDataResponse fromJson(const boost::json::value &json);
};

} // namespace model

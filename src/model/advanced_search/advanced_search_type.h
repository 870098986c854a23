#pragma once

#include "model/json_types.h"

namespace model::advanced_search {

/// An issue type offered by the advanced search.
struct AdvancedSearchType
{
    OptString self;
    OptString id;
    OptString description;
    OptString iconUrl;
    OptString name;
    OptBool subtask;
    OptInt avatarId;

    static AdvancedSearchType fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search

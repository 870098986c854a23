#pragma once

#include "model/status_category.h"

namespace model::advanced_search {

/// A workflow status offered by the advanced search.
struct AdvancedSearchStatus
{
    OptString self;
    OptString description;
    OptString iconUrl;
    OptString name;
    OptString id;
    /// The same shape as the status category.
    std::optional<StatusCategory> statusCategory;

    static AdvancedSearchStatus fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search

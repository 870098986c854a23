#pragma once

#include "model/advanced_search/project_category.h"
#include "model/field_meta/avatar_urls.h"

namespace model::advanced_search {

/// A project offered by the advanced search.
struct AdvancedSearchProject
{
    OptString expand;
    OptString self;
    OptString id;
    OptString key;
    OptString name;
    /// All four sizes, as the create metadata's projects carry them.
    std::optional<field_meta::AvatarUrls> avatarUrls;
    std::optional<ProjectCategory> projectCategory;
    OptBool disabled;

    static AdvancedSearchProject fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search

#pragma once

#include "model/advanced_search/schema.h"

#include <QList>

namespace model::advanced_search {

/// A field offered for ordering by the advanced search.
struct AdvancedSearchField
{
    OptString id;
    OptString name;
    OptBool custom;
    OptBool orderable;
    OptBool navigable;
    OptBool searchable;
    std::optional<QList<QString>> clauseNames;
    std::optional<Schema> schema;

    static AdvancedSearchField fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search

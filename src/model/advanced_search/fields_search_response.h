#pragma once

#include "model/advanced_search/visible_field_names.h"
#include "model/advanced_search/visible_function_names.h"

namespace model::advanced_search {

/// The JQL autocompletion data: fields, functions and reserved words.
struct FieldsSearchResponse
{
    QList<VisibleFieldNames> visibleFieldNames;
    std::optional<QList<VisibleFunctionNames>> visibleFunctionNames;
    std::optional<QList<QString>> jqlReservedWords;

    static FieldsSearchResponse fromJson(const boost::json::value &json);
    /// Writes "visibleFunctionNames" only when there are any.
    boost::json::object toJson() const;
};

} // namespace model::advanced_search

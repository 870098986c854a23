#pragma once

#include "model/advanced_search/result_other_field.h"

#include <QList>

namespace model::advanced_search {

/// The value suggestions for a JQL field.
struct OtherFieldResponse
{
    std::optional<QList<ResultOtherField>> results;

    static OtherFieldResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search

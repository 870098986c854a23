#pragma once

#include "model/json_types.h"

namespace model {

/// One option of a select or check-box field of the list view.
struct FieldOption
{
    /// Required.
    QString optionId;
    /// Required.
    QString value;
    /// Chosen in an edit sheet; false after reading.
    bool isSelected = false;

    static FieldOption fromJson(const boost::json::value &json);
    FieldOption copyWith(bool isSelected) const;
};

} // namespace model

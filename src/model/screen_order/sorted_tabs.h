#pragma once

#include "model/screen_order/sorted_fields.h"

#include <QList>

namespace model::screen_order {

/// One tab of Jira's screen with its fields.
struct SortedTabs
{
    OptString label;
    std::optional<QList<SortedFields>> fields;

    static SortedTabs fromJson(const boost::json::value &json);
    /// Writes "fields" only when there is a list.
    boost::json::object toJson() const;
    /// "Label : " + label.
    QString toString() const;
};

} // namespace model::screen_order

#pragma once

#include "model/json_types.h"

#include <QList>

namespace model {

/// The server add-on's order of the details screen's fields.
struct IssueDetailsSorting
{
    /// Field ids in display order.
    QList<QString> data;

    static IssueDetailsSorting fromJson(const boost::json::value &json);
    bool operator==(const IssueDetailsSorting &other) const = default;
};

} // namespace model

#pragma once

#include "model/screen_order/fields.h"
#include "model/screen_order/sorted_tabs.h"

#include <QList>

namespace model::screen_order {

/// The field order and tabs of Jira's quick-create or quick-edit screen.
struct ScreenFieldOrderResponse
{
    /// The screen's fields in screen order; no list when the answer has none.
    std::optional<QList<Fields>> fields;
    /// The screen's tabs in tab order; no list when the answer has none.
    std::optional<QList<SortedTabs>> sortedTabs;
    OptString formToken;
    /// Read from and written to "atl_token".
    OptString atlToken;

    static ScreenFieldOrderResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    QString toString() const;
};

} // namespace model::screen_order

#pragma once

#include "model/screen_order/tab_response.h"

namespace model::screen_order {

/// One field of Jira's create or edit screen in screen order (a namesake of model::Fields).
struct Fields
{
    OptString id;
    OptString label;
    OptBool required;
    /// HTML of the field's editor on Jira's screen.
    OptString editHtml;
    std::optional<TabResponse> tab;

    static Fields fromJson(const boost::json::value &json);
    /// Writes "tab" only when the field has one.
    boost::json::object toJson() const;
    QString toString() const;
};

} // namespace model::screen_order

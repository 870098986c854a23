#pragma once

#include "model/element_connect/i18n.h"

#include <boost/json/array.hpp>

namespace model::element_connect {

/// The input an Elements Connect field shows.
struct WidgetConfiguration
{
    /// "READONLY", "TABLE", "SELECT", "AUTOCOMPLETE" or "CHECKBOX".
    OptString widgetType;
    std::optional<I18n> i18n;
    OptInt minChars;
    OptInt maxSuggestions;
    /// The value columns of a "SELECT" input.
    OptInt nbColumns;
    std::optional<boost::json::array> columnSizes;

    static WidgetConfiguration fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::element_connect

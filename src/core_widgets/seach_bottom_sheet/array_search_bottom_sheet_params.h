#pragma once

#include "core_widgets/enum/field_api_type_enum.h"

#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

#include <functional>
#include <optional>

/// The one parameters record of the picker sheets.
struct ArraySearchBottomSheetParams
{
    /// Hint of the search field; the caller's translation of "typeHere".
    QString hintText = QStringLiteral("Start typing here");
    /// The items offered before any search, and the base of the local filter.
    boost::json::array searchArray;
    /// The items already chosen (multi-select only).
    boost::json::array selectedItem;
    /// Exactly false: remote mode; true or absent: local filter.
    std::optional<bool> isLocalSearch;
    /// The search address; the query is appended to it.
    QString url;
    std::optional<FieldApiTypeEnum> apiType;
    /// Receives the picked item.
    std::function<void(const boost::json::value &)> onClick;
};

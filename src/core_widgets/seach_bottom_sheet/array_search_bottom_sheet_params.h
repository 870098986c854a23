#pragma once

#include "core_widgets/enum/field_api_type_enum.h"

#include <QString>
#include <QStringList>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <optional>

class SheetForm;

/// The one parameters record of the picker sheets.
struct ArraySearchBottomSheetParams
{
    /// Hint of the search field; the caller's translation of "typeHere".
    QString hintText = QStringLiteral("Start typing here");
    /// The items offered before any search, and the base of the local filter.
    boost::json::array searchArray;
    /// The record kind of those items ("ProjectMetaData", "Issuetypes", ...),
    /// which their names, icons and rows follow; empty for JSON maps and texts.
    QString recordKind;
    /// The items already chosen (multi-select only).
    boost::json::array selectedItem;
    /// Exactly false: remote mode; true or absent: local filter.
    std::optional<bool> isLocalSearch;
    /// The search address; the query is appended to it.
    QString url;
    std::optional<FieldApiTypeEnum> apiType;
    /// The field's own request parameters: the sources write the query into
    /// this very map, which the field keeps for the next request.
    std::shared_ptr<boost::json::object> apiParam;
    /// Ids of fields of the same form whose values feed the request.
    QStringList references;
    /// The form the field sits on; none outside a form.
    std::shared_ptr<const SheetForm> form;
    /// Receives the picked item (single-select) or the whole selection after
    /// each change (multi-select).
    std::function<void(const boost::json::value &)> onClick;
};

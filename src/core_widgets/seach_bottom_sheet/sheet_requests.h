#pragma once

#include "core_widgets/seach_bottom_sheet/array_search_bottom_sheet_params.h"

#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

/// The request bodies of the add-on searches and the readings of their
/// answers, shared by both picker sheets.
namespace SheetRequests {

/// The "key" members of a list's entries joined by commas, or a map's "key";
/// none when there is no key to send.
std::optional<QString> parentKeys(const boost::json::value &value);

/// Assets on Data Center: the query, and the keys of the first referenced
/// field's objects when the field sits on a create or edit form.
boost::json::object insightBody(const QString &query, const ArraySearchBottomSheetParams &params);
/// Assets on Cloud: the query and the form's values with its project and issue type.
boost::json::object insightCloudBody(const QString &query, const ArraySearchBottomSheetParams &params);
/// Linked-issue add-on: the search text and the form's project and issue type as texts.
boost::json::object vlinksBody(const QString &query, const ArraySearchBottomSheetParams &params);
/// External data: the field's own parameters with "userInput" set, written
/// into the field's map; with references, the referenced fields' values too.
boost::json::object elementConnectBody(const QString &query, const ArraySearchBottomSheetParams &params,
                                       bool withReferences);
/// The field's own parameters with "query" set, written into the field's map.
boost::json::object queryBody(const QString &query, const ArraySearchBottomSheetParams &params);

/// A linked-issue answer without its leading count entry.
boost::json::array withoutTotalNumber(const boost::json::array &issues);
/// External-data options as rows: "name" one "column : value" line per
/// value (or the first value alone for HTML labels), "id" the option's id.
boost::json::array elementConnectRows(const boost::json::object &answer, bool isHtml);
/// External-data options as they are, with "iconUrl" from the image of an
/// HTML first value; a relative image source is put behind the base URL.
boost::json::array elementConnectOptions(const boost::json::object &answer, const QString &baseUrl);

/// A member of a map answer; none when absent.
std::optional<boost::json::value> memberOf(const boost::json::value &answer, std::string_view key);

} // namespace SheetRequests

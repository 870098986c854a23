#pragma once

#include "core_widgets/seach_bottom_sheet/array_search_bottom_sheet_params.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <optional>

class SearchCalls;

/// The add-on and asset attribute searches that both picker sheets send the
/// same way: the request body is built from the field's parameters and the
/// form, the answer comes back as the search hands it over.
namespace AddOnSearches {

enum class Kind {
    Insight,
    InsightCloud,
    Vlinks,
    /// External-data options, with the referenced fields' values or without.
    ElementConnect,
    ElementConnectWithReferences,
    AttributeUser,
    AttributeObjRef,
};

/// Sends the kind's search for the query; none when it failed.
QCoro::Task<std::optional<boost::json::value>> ask(SearchCalls &calls, Kind kind, const QString &query,
                                                   const ArraySearchBottomSheetParams &params);

} // namespace AddOnSearches

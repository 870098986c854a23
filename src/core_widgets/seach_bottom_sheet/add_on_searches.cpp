/*
 * Picks the search call for each add-on kind and builds its request body on the spot, handing back
 * the task without awaiting it. Kinds that share a call differ in the body or in one flag. A
 * failed options search comes out as none.
 */
#include "core_widgets/seach_bottom_sheet/add_on_searches.h"

#include "core_widgets/seach_bottom_sheet/search_calls.h"
#include "core_widgets/seach_bottom_sheet/sheet_requests.h"

#include <boost/json.hpp>

namespace AddOnSearches {

namespace {

// The options call answers an object, which is wrapped here so that these kinds return the same
// type as the others; none stays none. The body is taken by value because the coroutine may
// outlive the expression that built it.
QCoro::Task<std::optional<boost::json::value>> elementConnectOptions(SearchCalls &calls, boost::json::object body)
{
    std::optional<boost::json::object> options = co_await calls.getElementConnectOptions(std::move(body));
    if (!options)
        co_return std::nullopt;
    co_return boost::json::value(std::move(*options));
}

} // namespace

// The bodies are built here, before the request runs, so nothing of the
// caller's parameters is read once the search is under way.
QCoro::Task<std::optional<boost::json::value>> ask(SearchCalls &calls, Kind kind, const QString &query,
                                                   const ArraySearchBottomSheetParams &params)
{
    switch (kind) {
    case Kind::Insight:
        return calls.searchInsightInBottomSheet(params.url, SheetRequests::insightBody(query, params));
    case Kind::InsightCloud:
        return calls.searchInsightInBottomSheet(params.url, SheetRequests::insightCloudBody(query, params));
    case Kind::Vlinks:
        return calls.searchVlinksInBottomSheet(params.url, SheetRequests::vlinksBody(query, params));
    case Kind::ElementConnect:
    case Kind::ElementConnectWithReferences:
        return elementConnectOptions(
            calls, SheetRequests::elementConnectBody(query, params, kind == Kind::ElementConnectWithReferences));
    case Kind::AttributeUser:
    case Kind::AttributeObjRef:
        return calls.searchInBottomSheetMethodPost(params.url, kind == Kind::AttributeObjRef,
                                                   SheetRequests::queryBody(query, params));
    }
    // Each enumerator has to return above, so a new Kind needs its own case.
    Q_UNREACHABLE();
}

} // namespace AddOnSearches

/*
 * Runs the picker searches on three API call objects and turns a raised std::exception into none,
 * so callers test one optional instead of catching. Searches that return their answer go through
 * orNone, while the callback-style ones go through handedOver, which collects the list and returns
 * it. Arguments are taken by value because a coroutine's reference parameters could dangle once it
 * is suspended.
 */
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"

#include <boost/json.hpp>

#include <exception>

namespace {

// The search families raise on a failed answer; the sheets only need to know
// that nothing came.
template<typename T>
QCoro::Task<std::optional<T>> orNone(QCoro::Task<std::optional<T>> task)
{
    // An exception held by the task surfaces at the await, so the await has to be inside the try.
    // Only types derived from std::exception become none; others pass on to the caller.
    try {
        std::optional<T> found = co_await std::move(task);
        co_return found;
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

// The callback-style searches hand their list over instead of returning it.
using HandingSearch = std::function<QCoro::Task<void>(SearchApiCalls::ResultFunction)>;

// The search is taken by value so that the lambda and its captures live in this coroutine's frame
// until it finishes.
QCoro::Task<std::optional<boost::json::value>> handedOver(HandingSearch search)
{
    std::optional<boost::json::value> found;
    // This writes into a local of the suspended frame, so it may be called only until the search
    // completes. Without a call the answer is none; with several, the last list stands.
    SearchApiCalls::ResultFunction keep = [&found](const boost::json::value &list) { found = list; };
    try {
        co_await search(keep);
    } catch (const std::exception &) {
        // A list handed over before the failure is dropped too.
        co_return std::nullopt;
    }
    co_return found;
}

} // namespace

ApiSearchCalls::ApiSearchCalls(ApiService &api, QString caller)
    : m_search(api), m_elementConnect(api), m_tempo(api), m_caller(std::move(caller))
{
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::searchInBottomSheet(QString url)
{
    // The lambda lets handedOver supply the callback and start the search within its try.
    HandingSearch search = [this, url](SearchApiCalls::ResultFunction keep) {
        return m_search.searchInBottomSheet(url, std::move(keep), m_caller);
    };
    co_return co_await handedOver(std::move(search));
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::searchUsersInBottomSheet(QString url)
{
    co_return co_await orNone(m_search.searchUsersInBottomSheet(std::move(url)));
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::searchGroupsInBottomSheet(QString url)
{
    co_return co_await orNone(m_search.searchGroupsInBottomSheet(std::move(url)));
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::searchOtherFieldInBottomSheet(QString url)
{
    co_return co_await orNone(m_search.searchOtherFieldInBottomSheet(std::move(url)));
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::searchInsightInBottomSheet(QString url,
                                                                                          boost::json::object body)
{
    co_return co_await orNone(m_search.searchInsightInBottomSheet(m_caller, std::move(url), std::move(body)));
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::searchVlinksInBottomSheet(QString url,
                                                                                         boost::json::object body)
{
    co_return co_await orNone(m_search.searchVlinksInBottomSheet(m_caller, std::move(url), std::move(body)));
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::searchInBottomSheetMethodPost(QString url,
                                                                                             bool isAsset,
                                                                                             boost::json::object body)
{
    // The lambda holds its own copy of the body, which is still there when handedOver calls it.
    HandingSearch search = [this, url, isAsset, body](SearchApiCalls::ResultFunction keep) {
        return m_search.searchInBottomSheetMethodPost(url, isAsset, std::move(keep), body, m_caller);
    };
    co_return co_await handedOver(std::move(search));
}

QCoro::Task<std::optional<boost::json::object>> ApiSearchCalls::getElementConnectOptions(boost::json::object body)
{
    co_return co_await orNone(m_elementConnect.getOptions(std::move(body), m_caller));
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::getAccountTempo(QString query, QString projectId)
{
    co_return co_await orNone(m_tempo.getAccountTempo(std::move(query), std::move(projectId)));
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::getTeamTempo(QString query)
{
    co_return co_await orNone(m_tempo.getTeamTempo(std::move(query)));
}

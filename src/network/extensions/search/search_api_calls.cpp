/*
 * Runs the searches of the selection sheets over one GET and one POST helper, each taking a picker
 * that cuts the wanted part out of the answer. The public searches mainly choose the class name
 * and the picker; two of them await the result and pass it to a callback, the others return it as
 * an optional. A picker runs inside the success callback, so what it throws is raised there,
 * before any result is handed over.
 */
#include "network/extensions/search/search_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/json_body.h"

#include <boost/json.hpp>

#include <stdexcept>

namespace {
// Used by the three searches whose callers give no class name.
const QString sheetClass = QStringLiteral("MultiBoxSearchBottomSheet");

// Returns a copy, since the pointer found refers into the body. An absent member and a member
// holding null both come out as null.
boost::json::value memberOrNull(const boost::json::value &body, std::string_view key)
{
    const auto *found = JsonBody::member(body, key);
    return found ? *found : boost::json::value(nullptr);
}

// Only a null body becomes []; an object or a text passes through unchanged.
boost::json::value listOrEmpty(const boost::json::value &body)
{
    return body.is_null() ? boost::json::value(boost::json::array()) : body;
}
} // namespace

SearchApiCalls::SearchApiCalls(ApiService &api)
    : m_api(api)
{
}

// For example, {"users": [a], "total": 1} gives [a], {"total": 0} comes back whole, and a null
// body gives []. A receiver must therefore be ready for an object as well as a list.
boost::json::value SearchApiCalls::usersOrMap(const boost::json::value &body)
{
    if (body.is_object()) {
        const auto *users = JsonBody::member(body, "users");
        return users ? *users : body;
    }
    return listOrEmpty(body);
}

boost::json::value SearchApiCalls::userSuggestions(const boost::json::value &body)
{
    if (body.is_array())
        return body;
    // The order settles which list wins: {"suggestions": [a], "users": [b]} gives [b]. With
    // neither key the result is "sections", or null if that is absent too.
    for (const char *key : {"users", "suggestions"}) {
        if (const auto *found = JsonBody::member(body, key))
            return *found;
    }
    return memberOrNull(body, "sections");
}

boost::json::value SearchApiCalls::groupsOf(const boost::json::value &body)
{
    // {"groups": {"groups": [a]}} gives [a]. An outer "groups" without an inner one is not
    // returned itself; the search goes on to "suggestions".
    if (const auto *outer = JsonBody::member(body, "groups")) {
        if (const auto *inner = JsonBody::member(*outer, "groups"))
            return *inner;
    }
    return memberOrNull(body, "suggestions");
}

boost::json::value SearchApiCalls::insightObjects(const boost::json::value &body)
{
    // "objects" is looked up first, so {"objects": [a], "results": [b]} gives [a]. With neither
    // key the result is null.
    const auto *objects = JsonBody::member(body, "objects");
    return objects ? *objects : memberOrNull(body, "results");
}

QCoro::Task<std::optional<boost::json::value>> SearchApiCalls::searchGet(QString url, QString className, Picker pick)
{
    CallOptions<boost::json::value> options;
    options.className = std::move(className);
    // A GET takes its error callback through the options, while searchPost passes the same
    // callback to post as an argument.
    options.onErrorCallbackFunction = ErrorCallbacks::builtTextError<boost::json::value>();
    // The picker is moved into the callback, which is a local of the coroutine and so stays alive
    // until the awaited request has finished.
    const SuccessCallback<boost::json::value> onSuccess = [pick = std::move(pick)](const ApiResponse &response) {
        return pick(response.bodyValue());
    };
    co_return co_await m_api.get<boost::json::value>(std::move(url), onSuccess, std::move(options));
}

QCoro::Task<std::optional<boost::json::value>> SearchApiCalls::searchPost(QString url, QString className,
                                                                          boost::json::object body, Picker pick)
{
    CallOptions<boost::json::value> options;
    options.className = std::move(className);
    options.data = boost::json::value(std::move(body));
    const SuccessCallback<boost::json::value> onSuccess = [pick = std::move(pick)](const ApiResponse &response) {
        return pick(response.bodyValue());
    };
    const auto onError = ErrorCallbacks::builtTextError<boost::json::value>();
    co_return co_await m_api.post<boost::json::value>(std::move(url), onError, onSuccess, std::move(options));
}

QCoro::Task<void> SearchApiCalls::searchInBottomSheet(QString url, ResultFunction onResult, QString className)
{
    Picker pick = &SearchApiCalls::usersOrMap;
    // onResult is a by-value parameter kept in the coroutine frame, so it can still be called
    // after the wait.
    const auto found = co_await searchGet(std::move(url), std::move(className), std::move(pick));
    // The test is for a missing value, not for an empty list, so [] still reaches the callback. An
    // unset function is skipped, because calling it would throw.
    if (found && onResult)
        onResult(*found);
}

QCoro::Task<void> SearchApiCalls::searchInBottomSheetMethodPost(QString url, bool isAsset, ResultFunction onResult,
                                                                boost::json::object body, QString className)
{
    Picker pick = &listOrEmpty;
    if (isAsset) {
        // With the asset flag a null body fails, while without it the same body becomes []. All
        // entries are checked before the answer is returned, so the callback cannot receive a
        // partly checked list; an empty list passes.
        pick = [](const boost::json::value &answer) {
            // Every entry is an Assets object; anything else is a failed search.
            const auto *list = answer.if_array();
            if (!list)
                throw std::runtime_error("the Assets answer is not a list");
            for (const auto &entry : *list) {
                if (!entry.is_object())
                    throw std::runtime_error("an Assets entry is not an object");
            }
            return answer;
        };
    }
    const auto found = co_await searchPost(std::move(url), std::move(className), std::move(body), std::move(pick));
    if (found && onResult)
        onResult(*found);
}

QCoro::Task<std::optional<boost::json::value>> SearchApiCalls::searchInsightInBottomSheet(QString className,
                                                                                          QString url,
                                                                                          boost::json::object body)
{
    // Returns the helper's task directly; the arguments are moved into that coroutine's own
    // parameters.
    return searchPost(std::move(url), std::move(className), std::move(body), &SearchApiCalls::insightObjects);
}

QCoro::Task<std::optional<boost::json::value>> SearchApiCalls::searchVlinksInBottomSheet(QString className,
                                                                                         QString url,
                                                                                         boost::json::object body)
{
    return searchPost(std::move(url), std::move(className), std::move(body),
                      [](const boost::json::value &answer) { return memberOrNull(answer, "issues"); });
}

QCoro::Task<std::optional<boost::json::value>> SearchApiCalls::searchUsersInBottomSheet(QString url)
{
    return searchGet(std::move(url), sheetClass, &SearchApiCalls::userSuggestions);
}

QCoro::Task<std::optional<boost::json::value>> SearchApiCalls::searchGroupsInBottomSheet(QString url)
{
    return searchGet(std::move(url), sheetClass, &SearchApiCalls::groupsOf);
}

QCoro::Task<std::optional<boost::json::value>> SearchApiCalls::searchOtherFieldInBottomSheet(QString url)
{
    return searchGet(std::move(url), sheetClass,
                     [](const boost::json::value &answer) { return memberOrNull(answer, "results"); });
}

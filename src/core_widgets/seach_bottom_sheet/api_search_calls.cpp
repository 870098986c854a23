#include "core_widgets/seach_bottom_sheet/api_search_calls.h"

#include "network/app_service/api_service.h"

#include <boost/json.hpp>

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::getJson(QString url)
{
    // The raw form: these answers are lists as often as maps.
    const Result<QByteArray> answer = co_await ApiService::getFileRequest(url);
    if (answer.isError())
        co_return std::nullopt;
    boost::system::error_code error;
    boost::json::value body = boost::json::parse(
        std::string_view(answer.value().constData(), std::size_t(answer.value().size())), error);
    if (error)
        co_return std::nullopt;
    co_return body;
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::searchInBottomSheet(QString url)
{
    std::optional<boost::json::value> body = co_await getJson(url);
    if (body && body->is_object()) {
        if (const auto *users = body->get_object().if_contains("users"))
            co_return *users;
    }
    co_return body;
}

QCoro::Task<std::optional<boost::json::value>> ApiSearchCalls::searchGroupsInBottomSheet(QString url)
{
    std::optional<boost::json::value> body = co_await getJson(url);
    if (!body || !body->is_object())
        co_return std::nullopt;
    const boost::json::object &object = body->get_object();
    if (const auto *groups = object.if_contains("groups"); groups && groups->is_object()) {
        if (const auto *list = groups->get_object().if_contains("groups"))
            co_return *list;
    }
    if (const auto *suggestions = object.if_contains("suggestions"))
        co_return *suggestions;
    co_return std::nullopt;
}

#include "network/extensions/sprints/epics_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/json_body.h"
#include "network/extensions/sprints/epics_endpoints.h"

#include <boost/json.hpp>

namespace json = boost::json;

namespace {

using Decoded = std::optional<json::value>;

json::array keysOf(const QStringList &keys)
{
    json::array list;
    for (const QString &key : keys)
        list.push_back(JsonBody::string(key));
    return list;
}

CallOptions<Decoded> optionsOf(json::object body, QString caller)
{
    CallOptions<Decoded> options;
    options.className = std::move(caller);
    options.data = json::value(std::move(body));
    options.onSuccessCallbackFunction = [](const ApiResponse &response) { return Decoded(response.bodyValue()); };
    return options;
}

} // namespace

EpicsApiCalls::EpicsApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Decoded> EpicsApiCalls::addEpic(QStringList issueKeys, QString epicKey, QString caller)
{
    auto options = optionsOf({{"issueKeys", keysOf(issueKeys)}, {"ignoreEpics", true}}, caller);
    const QString url = getStringPresentation(EpicsEndpoints::addEpic, m_api.currentBaseUrl(), epicKey);
    const auto answer = co_await m_api.put<Decoded>(url, std::move(options));
    co_return answer.value_or(std::nullopt);
}

QCoro::Task<Decoded> EpicsApiCalls::removeEpic(QStringList issueKeys, QString caller)
{
    auto options = optionsOf({{"issueKeys", keysOf(issueKeys)}}, caller);
    options.onErrorCallbackFunction = ErrorCallbacks::builtTextError<Decoded>();
    const QString url = getStringPresentation(EpicsEndpoints::removeEpic, m_api.currentBaseUrl());
    const auto answer = co_await m_api.put<Decoded>(url, std::move(options));
    co_return answer.value_or(std::nullopt);
}

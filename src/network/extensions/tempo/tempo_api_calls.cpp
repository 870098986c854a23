#include "network/extensions/tempo/tempo_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/json_body.h"
#include "network/extensions/tempo/tempo_endpoints.h"

#include <boost/json.hpp>

#include <stdexcept>

namespace {

const QString tempoClass = QStringLiteral("TempoApiCalls");

} // namespace

TempoApiCalls::TempoApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<std::optional<boost::json::value>> TempoApiCalls::fetch(QString url, std::optional<std::string_view> member,
                                                                    HeaderMap headers)
{
    CallOptions<boost::json::value> options;
    options.className = tempoClass;
    options.headers = std::move(headers);
    const SuccessCallback<boost::json::value> onSuccess = [member](const ApiResponse &response) {
        const boost::json::value body = response.bodyValue();
        if (!member) {
            if (!body.is_object())
                throw std::runtime_error("the Tempo answer is not a JSON object");
            return body;
        }
        const auto *found = JsonBody::member(body, *member);
        if (!found)
            throw std::runtime_error("the Tempo answer lacks its list");
        return *found;
    };
    // No error callback: a failed request completes without a value.
    co_return co_await m_api.get<boost::json::value>(std::move(url), onSuccess, std::move(options));
}

QCoro::Task<std::optional<boost::json::value>> TempoApiCalls::getAccountTempo(QString query, QString projectId)
{
    TempoEndpointValues values;
    values.query = query.trimmed();
    values.projectId = projectId;
    const QString url = getStringPresentation(TempoEndpoints::searchAccounts, m_api.currentBaseUrl(), values);
    HeaderMap headers;
    co_return co_await fetch(url, "accounts", std::move(headers));
}

QCoro::Task<std::optional<boost::json::value>> TempoApiCalls::getTeamTempo(QString query)
{
    TempoEndpointValues values;
    values.query = query.trimmed();
    const QString url = getStringPresentation(TempoEndpoints::searchTeams, m_api.currentBaseUrl(), values);
    HeaderMap headers{{QStringLiteral("Accept"), QStringLiteral("application/json, text/javascript, */*; q=0.01")}};
    co_return co_await fetch(url, "objects", std::move(headers));
}

QCoro::Task<std::optional<boost::json::value>> TempoApiCalls::getAccount(QString id)
{
    TempoEndpointValues values;
    values.accountId = id;
    const QString url = getStringPresentation(TempoEndpoints::getAccount, m_api.currentBaseUrl(), values);
    HeaderMap headers;
    co_return co_await fetch(url, std::nullopt, std::move(headers));
}

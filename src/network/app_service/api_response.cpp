/*
 * Turns the raw body bytes of an answer into text or JSON, leaving the answer itself as it is.
 */
#include "network/app_service/api_response.h"

#include "model/pooled_json.h"

QString ApiResponse::bodyText() const
{
    return QString::fromUtf8(body);
}

boost::json::value ApiResponse::bodyValue() const
{
    if (json)
        return *json;
    if (body.isEmpty())
        return nullptr;
    // The explicit size keeps any zero byte inside the body from ending the string early.
    return boost::json::string(body.constData(), std::size_t(body.size()));
}

std::optional<boost::json::value> ApiResponse::parseJson(const QByteArray &bytes)
{
    boost::system::error_code error;
    auto parsed = model::PooledJson::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())), error);
    if (error)
        return std::nullopt;
    return parsed;
}

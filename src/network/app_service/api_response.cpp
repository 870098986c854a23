#include "network/app_service/api_response.h"

#include <boost/json/parse.hpp>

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
    return boost::json::string(body.constData(), std::size_t(body.size()));
}

std::optional<boost::json::value> ApiResponse::parseJson(const QByteArray &bytes)
{
    boost::json::parse_options options;
    options.max_depth = maxJsonDepth;
    boost::system::error_code error;
    auto parsed = boost::json::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())), error, {},
                                     options);
    if (error)
        return std::nullopt;
    return parsed;
}

#include "network/app_service/api_response.h"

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

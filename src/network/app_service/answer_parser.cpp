#include "network/app_service/answer_parser.h"

#include "model/pooled_json.h"

boost::json::value AnswerParser::decode(const QByteArray &body)
{
    if (body.isEmpty())
        return nullptr;
    const std::string_view text(body.constData(), std::size_t(body.size()));
    boost::system::error_code error;
    boost::json::value value = model::PooledJson::parse(text, error);
    if (error)
        return boost::json::string(text);
    return value;
}

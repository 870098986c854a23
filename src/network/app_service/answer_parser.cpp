#include "network/app_service/answer_parser.h"

std::shared_ptr<model::JsonAnswer> AnswerParser::decode(const QByteArray &body)
{
    const std::string_view text(body.constData(), std::size_t(body.size()));
    boost::system::error_code error;
    std::shared_ptr<model::JsonAnswer> answer = model::JsonAnswer::parse(text, error);
    if (error && !text.empty())
        answer->root() = boost::json::string(text);
    return answer;
}

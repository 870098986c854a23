#include "network/app_service/answer_parser.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

std::shared_ptr<model::JsonAnswer> AnswerParser::decode(const QByteArray &body)
{
    const std::string_view text(body.constData(), std::size_t(body.size()));
    boost::system::error_code error;
    std::shared_ptr<model::JsonAnswer> answer = model::JsonAnswer::parse(text, error);
    if (error && !text.empty())
        answer->root() = boost::json::string(text);
    return answer;
}

QCoro::Task<void> AnswerParser::read(QByteArray body, std::function<void(boost::json::value &&)> reader)
{
    if (body.size() <= kInlineLimit) {
        decodeAndRead(body, reader);
        co_return;
    }
    // The future is made in a statement of its own: GCC 12 mishandles the temporaries of a
    // lambda built inside a co_await expression.
    QFuture<void> future = QtConcurrent::run([body = std::move(body), reader = std::move(reader)] {
        decodeAndRead(body, reader);
    });
    co_await future;
}

#pragma once

#include <QByteArray>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>
#include <QCoroTask>

#include "model/json_answer.h"

#include <boost/json/value.hpp>

#include <functional>
#include <memory>

/// Reads one record from a decoded answer body. The body lives in its answer's pool: records keep
/// its JSON objects through model::keepObject, without copying them, and JSON they keep by value
/// is copied out with model::ownedCopy. May run on a worker thread: it reads only the JSON it is
/// given.
template<typename T>
using AnswerReader = std::function<T(boost::json::value &&)>;

/// Decodes typed answers and reads their records off the calling thread. The body is parsed into an
/// answer that owns the memory of its values (see model::JsonAnswer), read by the caller's reader
/// on a worker of the shared thread pool, and the finished result is handed back on the thread that
/// awaits it, so a large answer never blocks the UI thread. Small bodies are read where they
/// arrive: the hop to a worker and back costs more than reading them.
class AnswerParser
{
public:
    /// Bodies up to this size are read inline. Measured with bench_answer_parser (Release, one
    /// pinned core of a loaded machine, medians of 7 runs): the hop to a worker and back takes
    /// 8 us; reading inline takes about 6 us per KB for list answers (key, summary, status,
    /// assignee: 1.1 KB in 6.2 us, 2.1 KB in 12.1 us), the dearest per byte, and 2-3 us per KB for
    /// full issues. The two meet at about 1.4 KB.
    static constexpr qsizetype kInlineLimit = 1024;

    /// The body as a parsed answer whose root is its decoded value, the text as a JSON string
    /// when it is not JSON, null when it is empty.
    static std::shared_ptr<model::JsonAnswer> decode(const QByteArray &body);

    /// Decodes `body` and gives its root to `reader`. The answer is released once the reader is
    /// done, unless the records keep JSON of it through their handles.
    template<typename R>
    static R decodeAndRead(const QByteArray &body, const std::function<R(boost::json::value &&)> &reader)
    {
        const std::shared_ptr<model::JsonAnswer> answer = decode(body);
        return reader(std::move(answer->root()));
    }

    /// Decodes `body` and gives it to `reader`, on a worker for a large body; the result arrives on
    /// the awaiting thread. `reader` must not throw.
    template<typename R>
    static QCoro::Task<R> read(QByteArray body, std::function<R(boost::json::value &&)> reader)
    {
        if (body.size() <= kInlineLimit)
            co_return decodeAndRead(body, reader);
        // The future is made in a statement of its own: GCC 12 mishandles the temporaries of a
        // lambda built inside a co_await expression.
        QFuture<R> future = QtConcurrent::run([body = std::move(body), reader = std::move(reader)] {
            return decodeAndRead(body, reader);
        });
        co_return co_await future;
    }
};

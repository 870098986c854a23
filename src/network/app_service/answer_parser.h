#pragma once

#include <QByteArray>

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
/// on a worker of the shared thread pool, and the reader's work is handed back to the thread that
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

    /// Decodes `body` and gives it to `reader`, on a worker for a large body; the task ends on the
    /// awaiting thread once the reader is done. `reader` must not throw; it leaves what it read
    /// where its caller holds it (shared with the worker, which may outlive an abandoned caller).
    /// Not a template: the hop's machinery (the pool's task, the future and its watcher) is built
    /// once, not for every record type.
    static QCoro::Task<void> read(QByteArray body, std::function<void(boost::json::value &&)> reader);
};

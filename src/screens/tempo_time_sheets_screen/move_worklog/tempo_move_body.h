#pragma once

#include "model/tempo_responses/tempo_work_log.h"

#include <QString>

#include <boost/json/object.hpp>

#include <optional>

/// The rules of the Move Worklog screen: what it says it moves, and the body of the move.
namespace tempo_move_body {

/// The sentence around the time and the key: its opening, the text before the
/// key and the text after it, in the app's language (English for the others).
struct Sentence
{
    QString opening;
    QString beforeKey;
    QString afterKey;
    bool operator==(const Sentence &) const = default;
};
Sentence sentenceFor(const QString &languageCode);
/// The moved time as the sentence shows it: one blank after it, none in Hungarian.
QString timeText(qint64 seconds, const QString &languageCode);

/// The move of `worklog` for the worker's user key; the typed remaining
/// estimate (already checked) in seconds, else the issue's own.
boost::json::object body(const model::TempoWorkLog &worklog, const std::optional<qint64> &remainingSeconds,
                         const QString &workerKey);

} // namespace tempo_move_body

#pragma once

#include "network/app_service/result.h"

#include <QObject>

#include <optional>

/// One awaited answer of LumeqService::sendMessageAndWait. Its connections and
/// its time-out live as long as it does, so ending it drops every listener.
class AnswerWait : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The first outcome counts; later ones are ignored.
    void finish(Result<QString> outcome)
    {
        if (m_outcome)
            return;
        m_outcome = std::move(outcome);
        Q_EMIT finished();
    }
    bool isDone() const { return m_outcome.has_value(); }
    const std::optional<Result<QString>> &outcome() const { return m_outcome; }

    QString answer;

Q_SIGNALS:
    void finished();

private:
    std::optional<Result<QString>> m_outcome;
};

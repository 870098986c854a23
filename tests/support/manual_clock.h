#pragma once

#include "core/clock/clock.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <utility>

/// A clock that shows whatever time it is set to, for tests. Scheduled calls run only when the
/// test moves time past them, in the order they fall due (ties in the order they were made).
class ManualClock final : public Clock
{
public:
    explicit ManualClock(qint64 nowMs = 0) : m_state(std::make_shared<State>()) { m_state->nowMs = nowMs; }

    qint64 nowMs() const override { return m_state->nowMs; }

    /// Moves time to `nowMs`, running every call that falls due on the way.
    void setNowMs(qint64 nowMs)
    {
        for (;;) {
            auto next = m_state->pending.begin();
            if (next == m_state->pending.end() || next->first.first > nowMs)
                break;
            auto [key, entry] = std::move(*next);
            m_state->pending.erase(next);
            m_state->nowMs = std::max(m_state->nowMs, key.first);
            if (entry.context)
                entry.callback();
        }
        m_state->nowMs = nowMs;
    }
    void advanceMs(qint64 ms) { setNowMs(m_state->nowMs + ms); }

    /// Calls not yet run or cancelled.
    std::size_t pendingCount() const { return m_state->pending.size(); }

    ScheduledCall schedule(qint64 delayMs, const QObject *context, std::function<void()> callback) override
    {
        const Key key{m_state->nowMs + std::max<qint64>(delayMs, 0), m_state->nextSeq++};
        m_state->pending.emplace(key, Entry{QPointer<const QObject>(context), std::move(callback)});
        return ScheduledCall([weak = std::weak_ptr<State>(m_state), key] {
            if (auto state = weak.lock())
                state->pending.erase(key);
        });
    }

private:
    using Key = std::pair<qint64, quint64>;
    struct Entry {
        QPointer<const QObject> context;
        std::function<void()> callback;
    };
    struct State {
        qint64 nowMs = 0;
        quint64 nextSeq = 0;
        std::map<Key, Entry> pending;
    };
    std::shared_ptr<State> m_state;
};

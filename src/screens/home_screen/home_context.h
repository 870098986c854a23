#pragma once

#include <QPointer>

#include <utility>

#include <functional>

class QObject;

/// The home shell view that is shown now, if any: set when a shell starts,
/// cleared when it closes unless a newer shell has taken over meanwhile.
/// It also holds what the next shell runs once an account switch has
/// built it.
class HomeContext
{
public:
    void set(QObject *shell) { m_shell = shell; }
    void clear(QObject *shell)
    {
        if (m_shell == shell)
            m_shell = nullptr;
    }
    QObject *current() const { return m_shell; }

    void setOnSwitched(std::function<void()> action) { m_onSwitched = std::move(action); }
    /// The action, once: a later shell does not run it again.
    std::function<void()> takeOnSwitched() { return std::exchange(m_onSwitched, {}); }

private:
    QPointer<QObject> m_shell;
    std::function<void()> m_onSwitched;
};

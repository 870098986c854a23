#pragma once

#include <QObject>

/// The QObject half of Bloc<Event, State>: templates cannot carry signals.
class BlocBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// Stops taking events and deletes the bloc once no handler is running.
    /// Owners use it instead of delete: a handler suspended in an await would
    /// otherwise resume inside a destroyed bloc.
    void close();
    bool isClosed() const { return m_closed; }

Q_SIGNALS:
    /// A new state, different from the previous one, has been emitted.
    void stateChanged();

protected:
    void handlerStarted();
    void handlerFinished();
    void handlerFailed(const char *what);

private:
    int m_running = 0;
    bool m_closed = false;
};

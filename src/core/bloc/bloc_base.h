#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>

/// The QObject half of Cubit<State> and Bloc<Event, State>: templates cannot
/// carry signals. It counts the coroutines the component runs, so that close()
/// can wait for them.
class BlocBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~BlocBase() override;

    /// Stops taking work and deletes the component once none of its coroutines
    /// is running. Owners use it instead of delete: a coroutine suspended in an
    /// await would otherwise resume inside a destroyed component.
    void close();
    bool isClosed() const { return m_closed; }

Q_SIGNALS:
    /// A new state, different from the previous one, has been emitted.
    void stateChanged();

protected:
    /// Runs `body` as one counted coroutine; a closed component does not start
    /// it. An exception it throws is logged, never passed on. The result
    /// completes when the body has finished; callers may await or drop it.
    QCoro::Task<> run(std::function<QCoro::Task<>()> body);

private:
    int m_running = 0;
    bool m_closed = false;
};

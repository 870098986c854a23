#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

/// The QObject half of Cubit<State> and Bloc<Event, State>: templates cannot
/// carry signals. It counts the coroutines the component runs, so that close()
/// can wait for them.
///
/// A component is never deleted by its owner: a coroutine suspended in an
/// await would resume inside freed memory. Its destructor is protected (and
/// so is every derived component's), it takes no QObject parent, and its
/// owner holds it through BlocPtr, whose deleter closes it.
class BlocBase : public QObject
{
    Q_OBJECT
public:
    BlocBase();

    /// Stops taking work and deletes the component once none of its coroutines
    /// is running.
    void close();
    bool isClosed() const { return m_closed; }
    /// Coroutines of the component that have not ended yet.
    int runningCount() const { return m_running; }
    /// Components closed while coroutines of theirs still run: whoever ends
    /// the services those coroutines use waits until none is left.
    static int endingCount();

Q_SIGNALS:
    /// A new state, different from the previous one, has been emitted.
    void stateChanged();

protected:
    ~BlocBase() override;

    /// Runs `body` as one counted coroutine; a closed component does not start
    /// it. An exception it throws is logged, never passed on. The result
    /// completes when the body has finished; callers may await or drop it.
    QCoro::Task<> run(std::function<QCoro::Task<>()> body);

private:
    int m_running = 0;
    bool m_closed = false;
};

/// The one way to give up a component: close it, so that it ends once its
/// coroutines have.
struct ClosingDeleter
{
    template<typename T>
    void operator()(T *component) const
    {
        static_assert(std::is_base_of_v<BlocBase, T>);
        static_assert(!std::is_destructible_v<T>,
                      "declare the component's destructor protected: only close() may end it");
        if (component)
            component->close();
    }
};

template<typename T>
using BlocPtr = std::unique_ptr<T, ClosingDeleter>;

template<typename T, typename... Args>
BlocPtr<T> makeBloc(Args &&...args)
{
    return BlocPtr<T>(new T(std::forward<Args>(args)...));
}

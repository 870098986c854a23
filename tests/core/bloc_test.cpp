/*
 * Pins down how a bloc treats its events: on a later turn, in order, interleaved while a handler
 * awaits, and with equal states dropped. It also covers closing, freeing a value on a pool thread,
 * and handing a task's result to its owner or to a fallback. Tests add events, then spin the event
 * loop until a recorder or the bloc's own records show the effect. Delays move only with the
 * bloc's manual clock, so the order of overlapping handlers is fixed.
 */
#include "core/bloc/owned_tasks.h"
#include "core/bloc/release_off_thread.h"
#include "core/counter_bloc.h"

#include "support/await.h"
#include "support/state_recorder.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <coroutine>
#include <memory>

using namespace std::chrono_literals;
using counter::CounterBloc;
using counter::State;
using testing_support::StateRecorder;

namespace {

std::vector<int> values(const std::vector<State> &states)
{
    std::vector<int> out;
    for (const State &state : states)
        out.push_back(state.value);
    return out;
}

TEST(Bloc, HandlesAnEventOnALaterTurnNotInsideAdd)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    bloc.add(counter::Set{1});
    // The event loop has not run since add, so a handler seen here would have run inside add
    // itself.
    EXPECT_TRUE(bloc.started.empty());
    EXPECT_EQ(bloc.state().value, 0);
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc.state().value == 1; }));
}

TEST(Bloc, HandlesEventsInTheOrderAdded)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    StateRecorder recorder(bloc);
    for (int value : {3, 1, 2})
        bloc.add(counter::Set{value});
    ASSERT_TRUE(recorder.waitForCount(3));
    EXPECT_EQ(values(recorder.states()), (std::vector<int>{3, 1, 2}));
}

TEST(Bloc, LaterEventRunsWhileAHandlerAwaits)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    StateRecorder recorder(bloc);
    // This handler stays suspended until the manual clock moves, however long the loop runs, so 7
    // is sure to be emitted before 5.
    bloc.add(counter::SetLater{5, 50ms});
    bloc.add(counter::Set{7});
    ASSERT_TRUE(recorder.waitForCount(1));
    EXPECT_EQ(values(recorder.states()), (std::vector<int>{7}));
    bloc.clock.advanceMs(50);
    ASSERT_TRUE(recorder.waitForCount(2));
    EXPECT_EQ(bloc.started, (std::vector<int>{5, 7}));
    EXPECT_EQ(values(recorder.states()), (std::vector<int>{7, 5}));
}

TEST(Bloc, EqualStateIsNotEmittedAgain)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    StateRecorder recorder(bloc);
    // Each value is compared with the current state only. From 0, the first 0 and the repeated 1
    // and 2 are dropped, but the last 1 differs from 2 and is emitted although 1 was seen before.
    for (int value : {0, 1, 1, 2, 2, 1})
        bloc.add(counter::Set{value});
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc.started.size() == 6; }));
    EXPECT_EQ(values(recorder.states()), (std::vector<int>{1, 2, 1}));
}

TEST(Bloc, AReplacedStateIsReleasedOnceTheNewOneIsCurrent)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    for (int value : {1, 1, 2})
        bloc.add(counter::Set{value});
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc.started.size() == 3; }));
    // Each pair is the old value and the value current at its release. The second 1 replaces
    // nothing, so three events give two pairs: 0 goes once 1 is current, then 1 once 2 is.
    EXPECT_EQ(bloc.released, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
}

TEST(ReleaseOffThread, TheLastOwnerIsAWorker)
{
    // Atomic because the deleter may write it on a pool thread while the test reads it here.
    std::atomic<QThread *> freedOn = nullptr;
    std::shared_ptr<int> value(new int(1), [&freedOn](int *freed) {
        freedOn = QThread::currentThread();
        delete freed;
    });
    // The pointer is moved, not copied: a copy kept here would make this thread the last owner.
    releaseOffThread(std::move(value));
    // Blocks until the pool is idle, so the deleter has run before the check and before freedOn
    // goes out of scope.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_NE(freedOn.load(), nullptr);
    EXPECT_NE(freedOn.load(), QThread::currentThread());
}

TEST(Bloc, FailingHandlerDoesNotStopLaterEvents)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    StateRecorder recorder(bloc);
    bloc.add(counter::Fail{});
    bloc.add(counter::Set{4});
    ASSERT_TRUE(recorder.waitForCount(1));
    // Fail records -1 and throws before any emit, so the one recorded state comes from Set.
    EXPECT_EQ(bloc.started, (std::vector<int>{-1, 4}));
    EXPECT_EQ(bloc.state().value, 4);
}

TEST(Bloc, CloseWaitsForASuspendedHandlerBeforeDeleting)
{
    // The test gives up ownership so that it can call close itself; the QPointer turns null when
    // the bloc is deleted.
    QPointer<CounterBloc> bloc = makeBloc<CounterBloc>().release();
    std::vector<int> seen;
    QObject::connect(bloc, &BlocBase::stateChanged, [&] { seen.push_back(bloc->state().value); });
    bloc->add(counter::SetLater{9, 40ms});
    // The handler has to be suspended before close, since an event still in the queue would be
    // dropped instead of finished.
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc->waiting; }));

    bloc->close();
    bloc->add(counter::Set{1});
    // Deferred deletions are flushed by hand, so one posted by close would take effect before the
    // next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_FALSE(bloc.isNull()) << "deleted while its handler was suspended";
    // Resumes the handler. Its state 9 still reaches the listener after close, and only then does
    // the bloc go; the 1 added after close does not appear.
    bloc->clock.advanceMs(40);

    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc.isNull(); }));
    EXPECT_EQ(seen, (std::vector<int>{9}));
}

TEST(Bloc, CloseDropsEventsNotYetHandled)
{
    QPointer<CounterBloc> bloc = makeBloc<CounterBloc>().release();
    bloc->add(counter::Set{1});
    bloc->close();
    EXPECT_TRUE(bloc->isClosed());
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc.isNull(); }));
}

/// Holds the coroutine that awaits it until the test opens it.
struct Gate
{
    // What the coroutine awaits; the task's promise may copy it.
    struct Wait
    {
        Gate &gate;
        bool await_ready() const { return false; }
        // There is one slot, so a gate can hold one coroutine at a time; a second would overwrite
        // the first handle.
        void await_suspend(std::coroutine_handle<> handle) { gate.waiting = handle; }
        void await_resume() const {}
    };

    Wait wait() { return Wait{*this}; }
    // The slot is cleared before the coroutine resumes, so no stale handle stays behind. Something
    // must be waiting, as an empty handle cannot be resumed.
    void open() { std::exchange(waiting, {}).resume(); }

    std::coroutine_handle<> waiting;
};

QCoro::Task<int> valueAfter(Gate &gate, int value)
{
    co_await gate.wait();
    co_return value;
}

TEST(OwnedTasks, AResultReachesThenWhileTheOwnerHoldsThemAndTheEndHookOnceItHasGone)
{
    for (const bool ownerStays : {true, false}) {
        SCOPED_TRACE(ownerStays ? "owner stays" : "owner gone");
        Gate gate;
        std::vector<int> taken, orphaned;
        auto tasks = std::make_unique<OwnedTasks>();
        // The first callback takes the result while the owner lives; the second takes it when the
        // owner has gone.
        QCoro::Task<> done = tasks->run(
            valueAfter(gate, 7), [&](int value) { taken.push_back(value); },
            [&](int value) { orphaned.push_back(value); });
        EXPECT_EQ(tasks->runningCount(), 1);
        // Destroys the owner while the coroutine is still held at the gate, so the result arrives
        // with nobody to take it.
        if (!ownerStays)
            tasks.reset();
        gate.open();
        // The returned task ends once the result has been handed on.
        ASSERT_TRUE(testing_support::awaitDone(std::move(done)));
        EXPECT_EQ(taken, ownerStays ? std::vector<int>{7} : std::vector<int>{});
        EXPECT_EQ(orphaned, ownerStays ? std::vector<int>{} : std::vector<int>{7});
        if (tasks) {
            EXPECT_EQ(tasks->runningCount(), 0);
        }
    }
}

} // namespace

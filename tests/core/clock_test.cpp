/*
 * Checks the timing rules that code under a clock relies on, first with manual time and then on
 * the real event loop. Calls run in due order as time reaches them, and each is tied to its
 * returned handle and to a context object: losing either one cancels it. Coroutine delays follow
 * the same time.
 */
#include "core/clock/clock.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(ManualClockTest, RunsCallsInDueOrderOnlyWhenTimeReachesThem)
{
    ManualClock clock(1000);
    QObject owner;
    std::vector<int> fired;
    auto late = clock.schedule(300, &owner, [&] { fired.push_back(3); });
    auto first = clock.schedule(100, &owner, [&] { fired.push_back(1); });
    auto tie = clock.schedule(100, &owner, [&] { fired.push_back(2); });

    clock.advanceMs(99);
    EXPECT_TRUE(fired.empty());
    clock.advanceMs(1);
    // Calls due at the same time run in the order they were scheduled.
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    clock.advanceMs(500);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    // 1000 + 99 + 1 + 500: the clock ends where it was moved to, not at the last due time.
    EXPECT_EQ(clock.nowMs(), 1600);
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST(ManualClockTest, CancelledDestroyedOrOrphanedCallsNeverRun)
{
    ManualClock clock;
    int fired = 0;
    QObject owner;
    // The handle must be kept in a variable; the one in the block below goes out of scope and
    // takes its call with it.
    auto cancelled = clock.schedule(10, &owner, [&] { ++fired; });
    cancelled.cancel();
    { auto dropped = clock.schedule(10, &owner, [&] { ++fired; }); }
    auto orphan = std::make_unique<QObject>();
    auto orphaned = clock.schedule(10, orphan.get(), [&] { ++fired; });
    orphan.reset();

    clock.advanceMs(20);
    EXPECT_EQ(fired, 0);
}

TEST(ManualClockTest, CallMadeWhileFiringRunsWhenItsOwnTimeComes)
{
    ManualClock clock;
    QObject owner;
    std::vector<qint64> seen;
    // Declared outside the callback so that the handle outlives it; a local one would cancel the
    // second call.
    ScheduledCall second;
    auto first = clock.schedule(10, &owner, [&] {
        seen.push_back(clock.nowMs());
        second = clock.schedule(10, &owner, [&] { seen.push_back(clock.nowMs()); });
    });
    // One jump to 100 still runs each call at its own due time, so the clock reads 10 and then 20.
    clock.advanceMs(100);
    EXPECT_EQ(seen, (std::vector<qint64>{10, 20}));
}

QCoro::Task<> waitTwice(Clock &clock, qint64 ms, const QObject *context, std::vector<qint64> &seen)
{
    co_await clock.delay(ms, context);
    seen.push_back(clock.nowMs());
    co_await clock.delay(ms, context);
    seen.push_back(clock.nowMs());
}

TEST(ManualClockTest, DelayResumesTheCoroutineWhenTimeMoves)
{
    ManualClock clock;
    QObject owner;
    std::vector<qint64> seen;
    auto task = waitTwice(clock, 50, &owner, seen);
    EXPECT_TRUE(seen.empty());
    clock.advanceMs(50);
    EXPECT_EQ(seen, (std::vector<qint64>{50}));
    // The second wait began at 50 and is due at 100, which is what the coroutine reads although
    // time moves on to 110.
    clock.advanceMs(60);
    EXPECT_EQ(seen, (std::vector<qint64>{50, 100}));
    EXPECT_TRUE(task.isReady());
}

TEST(SystemClockTest, ZeroDelayRunsOnTheEventLoopAndCancelStopsIt)
{
    SystemClock clock;
    QObject owner;
    int fired = 0;
    auto kept = clock.schedule(0, &owner, [&] { ++fired; });
    // Adds 100 so that a wrong run shows up as 101 or 100, not as a plausible count.
    auto cancelled = clock.schedule(0, &owner, [&] { fired += 100; });
    cancelled.cancel();
    EXPECT_EQ(fired, 0) << "nothing runs before the event loop does";
    std::vector<qint64> seen;
    testing_support::awaitDone(waitTwice(clock, 0, &owner, seen));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace

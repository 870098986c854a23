/*
 * Drives a debouncer from a hand-set clock, so quiet periods pass without real waiting and the
 * moment an action runs can be checked to the millisecond.
 */
#include "app_util/debouncer.h"

#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Debouncer, RunsOnlyTheLastActionAfterTheQuietPeriod)
{
    ManualClock clock(0);
    Debouncer debouncer(clock, 500);
    QList<std::pair<int, qint64>> ran;
    const auto action = [&](int which) { return [&, which] { ran.append({which, clock.nowMs()}); }; };

    debouncer.run(action(1));
    clock.setNowMs(300);
    debouncer.run(action(2));
    clock.setNowMs(700);
    debouncer.run(action(3));
    // Each run restarts the 500 ms period, so the call at 700 is due at 1200 and 1199 must still
    // be silent.
    clock.setNowMs(1199);
    EXPECT_TRUE(ran.isEmpty());
    clock.setNowMs(1200);
    EXPECT_EQ(ran, (QList<std::pair<int, qint64>>{{3, 1200}}));

    clock.setNowMs(5000);
    EXPECT_EQ(ran.size(), 1);
    debouncer.run(action(4));
    clock.setNowMs(5500);
    EXPECT_EQ(ran.last(), (std::pair<int, qint64>{4, 5500}));
}

TEST(Debouncer, PendingActionDiesWithItsOwner)
{
    ManualClock clock(0);
    bool ran = false;
    auto debouncer = std::make_unique<Debouncer>(clock, 1000);
    debouncer->run([&] { ran = true; });
    // Destroyed before its due time of 1000; an action that outlived it would set the flag when
    // the clock jumps to 2000.
    debouncer.reset();
    clock.setNowMs(2000);
    EXPECT_FALSE(ran);
}

} // namespace

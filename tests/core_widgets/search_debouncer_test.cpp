/*
 * Drives the debouncer with a hand-advanced clock, so that waits are exact and no real time
 * passes. Each test pushes texts, moves the clock and counts the fired signals through a spy.
 */
#include "core_widgets/search_bar_field/search_debouncer.h"

#include "support/manual_clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(SearchDebouncer, QuickChangesFireOnceWithTheLastText)
{
    ManualClock clock;
    SearchDebouncer debouncer(clock);
    debouncer.setProperty("delayMs", 1000);
    QSignalSpy fired(&debouncer, &SearchDebouncer::fired);
    debouncer.push(QStringLiteral("a"));
    clock.advanceMs(400);
    debouncer.push(QStringLiteral("ab"));
    clock.advanceMs(400);
    debouncer.push(QStringLiteral("abc"));
    // Each push restarts the wait. The last one came at 800 ms, so the signal is due at 1800 and
    // must still be absent at 1799.
    clock.advanceMs(999);
    EXPECT_EQ(fired.count(), 0);
    clock.advanceMs(1);
    // Must hold before the first signal's argument is read, as that index would not exist
    // otherwise.
    ASSERT_EQ(fired.count(), 1);
    EXPECT_EQ(fired.at(0).at(0).toString(), QStringLiteral("abc"));
}

// With delayMs left at its default, a push fires at once, without the clock moving.
TEST(SearchDebouncer, WithoutDelayEveryChangeFires)
{
    ManualClock clock;
    SearchDebouncer debouncer(clock);
    QSignalSpy fired(&debouncer, &SearchDebouncer::fired);
    for (const char *text : {"a", "ab", "abc"})
        debouncer.push(QString::fromLatin1(text));
    EXPECT_EQ(fired.count(), 3);
}

TEST(SearchDebouncer, EachBarWaitsOnItsOwn)
{
    ManualClock clock;
    SearchDebouncer first(clock), second(clock);
    first.setProperty("delayMs", 1000);
    second.setProperty("delayMs", 1000);
    QSignalSpy firstFired(&first, &SearchDebouncer::fired);
    QSignalSpy secondFired(&second, &SearchDebouncer::fired);
    first.push(QStringLiteral("x"));
    clock.advanceMs(600);
    second.push(QStringLiteral("y"));
    // The clock now stands at 1000 ms: the first wait is over, while the second, begun at 600,
    // runs until 1600.
    clock.advanceMs(400);
    EXPECT_EQ(firstFired.count(), 1);
    EXPECT_EQ(secondFired.count(), 0);
    first.push(QStringLiteral("xx"));
    // Drops the pending "xx", so the first count stays at 1 although the clock then moves well
    // past its delay.
    first.cancel();
    clock.advanceMs(2000);
    EXPECT_EQ(firstFired.count(), 1);
    EXPECT_EQ(secondFired.count(), 1);
}

} // namespace

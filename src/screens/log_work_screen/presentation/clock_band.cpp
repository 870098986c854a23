/*
 * Picks a stopwatch name from the share of the original estimate already spent, by a rising chain
 * of limits.
 */
#include "screens/log_work_screen/presentation/clock_band.h"

#include <cmath>

QString clockIconFor(const std::optional<model::TimeTracking> &timeTracking)
{
    if (!timeTracking)
        return QString();
    const double spent = double(timeTracking->timeSpentSeconds.value_or(0));
    // A missing estimate counts as one second, so any whole second spent without an estimate gives
    // at least 100 percent and the last clock.
    const double estimate = double(timeTracking->originalEstimateSeconds.value_or(1));
    // 3600 of 28800 seconds is 12.5, which gives tenToFifteenPercentClock.
    const double p = spent / estimate * 100;
    // Nothing spent of no estimate, or anything of an estimate of 0.
    if (!std::isfinite(p) || p < 1)
        return QString();
    // The order of the tests matters, as each relies on the earlier ones having failed. Exactly 5
    // stays in the lower band, while exactly 10 and 25 go to the higher one.
    if (p <= 5)
        return QStringLiteral("oneToFivePercentClock");
    if (p < 10)
        return QStringLiteral("fiveToTenPercentClock");
    if (p <= 15)
        return QStringLiteral("tenToFifteenPercentClock");
    if (p < 25)
        return QStringLiteral("fifteenToTwentyfivePercentClock");
    if (p <= 40)
        return QStringLiteral("twentyfiveToFourtyPercentClock");
    if (p <= 50)
        return QStringLiteral("fourtyToFiftyPercentClock");
    if (p <= 75)
        return QStringLiteral("fiftyToSeventyfivePercentClock");
    if (p <= 85)
        return QStringLiteral("seventyFiveToEightyfivePercentClock");
    return QStringLiteral("eightyFiveToHundredPercentClock");
}

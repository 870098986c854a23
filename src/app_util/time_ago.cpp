/*
 * Tries days, hours and minutes from largest to smallest and words the first unit that fits at
 * least once.
 */
#include "app_util/time_ago.h"

QString calculateTimeAgo(const QDateTime &time, qint64 nowMs,
                         const std::function<QString(const QString &key, const QString &english)> &text)
{
    // An invalid time counts as no time elapsed, so it falls through to "Just now".
    const qint64 elapsedMs = time.isValid() ? nowMs - time.toMSecsSinceEpoch() : 0;
    const struct
    {
        qint64 unitMs;
        const char *key;
        const char *english;
    } units[] = {{86'400'000, "daysAgo", "day/s ago"}, {3'600'000, "hoursAgo", "hour/s ago"}, {60'000, "minutesAgo", "minute/s ago"}};
    for (const auto &unit : units) {
        // Division drops the rest: 90,000,000 ms (25 hours) gives 1 day. Negative times never
        // reach 1.
        const qint64 count = elapsedMs / unit.unitMs;
        if (count < 1)
            continue;
        const QString words = text(QString::fromLatin1(unit.key), QString::fromLatin1(unit.english));
        return words.contains(QLatin1String("%1")) ? words.arg(count) : QString::number(count) + QLatin1Char(' ') + words;
    }
    return text(QStringLiteral("justNow"), QStringLiteral("Just now"));
}

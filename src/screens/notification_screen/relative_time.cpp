/*
 * Turns the distance between two moments into a phrase in its largest whole unit, and hands each
 * key with its English text to `translate`.
 */
#include "screens/notification_screen/relative_time.h"

#include <array>

QString RelativeTime::since(qint64 thenMs, qint64 nowMs, const Translate &translate)
{
    // A moment ahead of `nowMs` gives a negative number, which also reads as "just now".
    const qint64 seconds = (nowMs - thenMs) / 1000;
    if (seconds < 60)
        return translate(QStringLiteral("justNow"), QStringLiteral("just now"));
    struct Unit
    {
        qint64 seconds;
        const char *key;
        const char *one;
        const char *many;
    };
    // The order matters, largest first, because the first unit that fits wins: 90000 seconds hold
    // no week but one day, hence "daysAgoOne". A month counts as 30 days and a year as 365.
    static constexpr std::array<Unit, 6> units{{{365 * 86400, "yearsAgo", "a year ago", "%1 years ago"},
                                                {30 * 86400, "monthsAgo", "a month ago", "%1 months ago"},
                                                {7 * 86400, "weeksAgo", "a week ago", "%1 weeks ago"},
                                                {86400, "daysAgo", "a day ago", "%1 days ago"},
                                                {3600, "hoursAgo", "an hour ago", "%1 hours ago"},
                                                {60, "minutesAgo", "a minute ago", "%1 minutes ago"}}};
    for (const Unit &unit : units) {
        const qint64 count = seconds / unit.seconds;
        if (count == 0)
            continue;
        const QString key = QString::fromLatin1(unit.key);
        if (count == 1)
            return translate(key + QStringLiteral("One"), QString::fromLatin1(unit.one));
        return translate(key, QString::fromLatin1(unit.many)).arg(count);
    }
    return {};
}

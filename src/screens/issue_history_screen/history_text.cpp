/*
 * Words the rows of the change history from raw changelog items. Each item's values are first read
 * as text, whatever their JSON type; the two time fields then gain a duration, while other fields
 * show their readable value beside the raw one. Ages are worded separately from two given times,
 * so nothing here reads a clock.
 */
#include "screens/issue_history_screen/history_text.h"

#include "platform/crash_reporter.h"

#include <boost/json.hpp>

namespace history_text {

namespace {

QString textAt(const boost::json::value &item, const char *key)
{
    const auto *object = item.if_object();
    const auto *value = object ? object->if_contains(key) : nullptr;
    // A missing key, a JSON null and an item that is no object all read as empty text, which
    // orDashes later shows as "--".
    if (!value || value->is_null())
        return {};
    if (value->is_string())
        return QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()));
    // Numbers and other non-string values keep their JSON spelling, so 3600 becomes "3600".
    return QString::fromStdString(boost::json::serialize(*value));
}

QString orDashes(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("--") : text;
}

QString countOf(qint64 count, const char *unit)
{
    return count == 0 ? QString() : QString::number(count) + QLatin1String(unit);
}

} // namespace

QString convertFromSecondsToTime(qint64 seconds)
{
    // Each unit takes its whole count and passes the remainder on: 788645 seconds give "1w 2d 3h
    // 4m" and drop 5 seconds. The blanks stay even beside empty parts, so 90000 seconds give " 1d
    // 1h " with a blank at both ends.
    const qint64 weeks = seconds / 604800;
    seconds %= 604800;
    const qint64 days = seconds / 86400;
    seconds %= 86400;
    const qint64 hours = seconds / 3600;
    seconds %= 3600;
    const qint64 minutes = seconds / 60;
    return countOf(weeks, "w") + u' ' + countOf(days, "d") + u' ' + countOf(hours, "h") + u' ' + countOf(minutes, "m");
}

QString timeAgo(const QDateTime &created, const QDateTime &now)
{
    // Whole units are cut, not rounded: 7199 seconds read "1 hour ago" and 172799 read "1 day
    // ago". The larger units must be tested first, because a day also counts as 24 hours.
    const qint64 seconds = created.secsTo(now);
    const qint64 days = seconds / 86400;
    const qint64 hours = seconds / 3600;
    if (days == 1)
        return QStringLiteral("1 day ago");
    if (days >= 2)
        return QString::number(days) + QStringLiteral(" days ago");
    if (hours >= 2)
        return QString::number(hours) + QStringLiteral(" hours ago");
    if (hours == 1)
        return QStringLiteral("1 hour ago");
    // A change dated after now gives negative counts that pass every test above; the floor of 0
    // turns them into "0 minutes ago".
    const qint64 minutes = std::max<qint64>(0, seconds / 60);
    return minutes == 1 ? QStringLiteral("1 minute ago") : QString::number(minutes) + QStringLiteral(" minutes ago");
}

ChangeText changeText(const boost::json::value &item, CrashReporter &crashes)
{
    const QString field = textAt(item, "field");
    ChangeText text{field + u':', {}, {}};
    const QString from = textAt(item, "from");
    const QString to = textAt(item, "to");
    if (field == u"timespent" || field == u"timeestimate") {
        bool fromOk = true;
        bool toOk = true;
        // Empty text counts as 0 seconds and skips the parsing, which would report it as an error;
        // the flags start true for that case.
        const qint64 fromSeconds = from.isEmpty() ? 0 : from.toLongLong(&fromOk);
        const qint64 toSeconds = to.isEmpty() ? 0 : to.toLongLong(&toOk);
        const bool whole = fromOk && toOk;
        if (!whole)
            crashes.recordError(QStringLiteral("history: %1 is not a whole number of seconds (%2, %3)").arg(field, from, to));
        // One unreadable side drops the duration from both, but the raw texts stay in the
        // brackets.
        text.from = (whole ? convertFromSecondsToTime(fromSeconds) : QString()) + QStringLiteral(" [") + orDashes(from) + u']';
        text.to = (whole ? convertFromSecondsToTime(toSeconds) : QString()) + QStringLiteral(" [") + orDashes(to) + u']';
        return text;
    }
    // With "In Progress" as the readable value and "3" as the raw one this gives "In Progress
    // [3]"; with neither it gives "-- [--]".
    text.from = orDashes(textAt(item, "fromString")) + QStringLiteral(" [") + orDashes(from) + u']';
    text.to = orDashes(textAt(item, "toString")) + QStringLiteral(" [") + orDashes(to) + u']';
    return text;
}

} // namespace history_text

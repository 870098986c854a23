/*
 * Pure functions that turn dates, seconds and icon addresses into the values the submission
 * screens show or send; they keep no state.
 */
#include "screens/tempo_time_sheets_screen/submit/submit_rules.h"

#include <QUrl>
#include <QUrlQuery>

namespace submit_rules {

Period approvalPeriodOf(QDate weekStart, QDate weekEnd, const QString &approvalPeriod)
{
    if (approvalPeriod != QLatin1String("MONTH"))
        return {weekStart, weekEnd};
    // The week's first day decides the month: 2024-01-29 to 2024-02-04 becomes 2024-01-01 to
    // 2024-01-31.
    const QDate first(weekStart.year(), weekStart.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

QString durationText(qint64 seconds, Zero zero)
{
    if (seconds == 0 && zero == Zero::Hours)
        return QStringLiteral("0h");
    const qint64 hours = seconds / 3600;
    // Adding 3600 before the second modulo keeps the remainder between 0 and 3599 for negative
    // input too; 27000 gives 7 hours and 1800 / 60 = 30 minutes.
    const qint64 minutes = ((seconds % 3600) + 3600) % 3600 / 60;
    QString text;
    if (hours > 0)
        text += QString::number(hours) + QStringLiteral("h ");
    if (minutes > 0)
        text += QString::number(minutes) + QLatin1Char('m');
    return text.trimmed();
}

QString dayMark(qint64 timeSpent, qint64 required, QDate day, QDate today)
{
    // Today, when short of its time, is already "missing"; a day with nothing required is "done".
    if (timeSpent >= required)
        return QStringLiteral("done");
    return day > today ? QStringLiteral("ahead") : QStringLiteral("missing");
}

QString smallIconUrl(const QString &url)
{
    if (url.isEmpty())
        return url;
    QString address = url;
    if (!address.contains(QLatin1String("size"))) {
        QUrl parsed(address);
        QUrlQuery query(parsed);
        query.addQueryItem(QStringLiteral("size"), QStringLiteral("xsmall"));
        parsed.setQuery(query);
        address = parsed.toString();
    }
    // Also covers addresses that already name a size: "size=medium" becomes "size=xsmall".
    return address.replace(QLatin1String("medium"), QLatin1String("xsmall"));
}

} // namespace submit_rules

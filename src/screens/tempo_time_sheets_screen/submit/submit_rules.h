#pragma once

#include <QDate>
#include <QString>

/// The fixed rules of the timesheet submission screens.
namespace submit_rules {

struct Period
{
    QDate start;
    QDate end;

    bool operator==(const Period &) const = default;
};
/// The period sent for approval: the week, or with "MONTH" the calendar month of its first day.
Period approvalPeriodOf(QDate weekStart, QDate weekEnd, const QString &approvalPeriod);

/// "7h 30m" with "h" and "m" in every language; seconds short of a minute are dropped.
/// Zero reads "0h" on the overview and as nothing on the day's worklogs.
enum class Zero { Hours, Empty };
QString durationText(qint64 seconds, Zero zero);

/// A day row's mark: "done" when its time is logged, "ahead" for a day still to come,
/// "missing" for a past day short of its time.
QString dayMark(qint64 timeSpent, qint64 required, QDate day, QDate today);

/// A worklog's small type icon: "size=xsmall" as a query item when the address names
/// no size, and every "medium" made "xsmall".
QString smallIconUrl(const QString &url);

} // namespace submit_rules

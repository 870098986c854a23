#pragma once

#include <QDate>

/// The days a month of the calendar covers. Days are calendar days: no time
/// of day and no zone, so a change to or from summer time moves none.
namespace calendar_month {

struct Days
{
    QDate first;
    QDate last;

    bool operator==(const Days &) const = default;
};

/// The days of the month of `day`, from the first to the last.
Days monthOf(QDate day);

/// The days a month view shows for the month of `day`: whole weeks, Sunday
/// first, from the week of the month's first day to the week of its last.
Days shownWeeksOf(QDate day);

} // namespace calendar_month

#include "screens/calendar/calendar_month.h"

namespace calendar_month {

Days monthOf(QDate day)
{
    const QDate first(day.year(), day.month(), 1);
    return {first, first.addDays(first.daysInMonth() - 1)};
}

Days shownWeeksOf(QDate day)
{
    const Days month = monthOf(day);
    // dayOfWeek: Monday 1 ... Sunday 7; the weeks start on Sunday.
    const int before = month.first.dayOfWeek() % 7;
    const int after = 6 - month.last.dayOfWeek() % 7;
    return {month.first.addDays(-before), month.last.addDays(after)};
}

} // namespace calendar_month

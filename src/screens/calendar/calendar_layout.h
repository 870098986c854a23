#pragma once

#include "screens/calendar/calendar_issues.h"

#include <QDate>
#include <QList>

/// The tablet's month as weeks of bars: each entry is cut into one piece per
/// week it crosses, the pieces of a week are put into lanes (a lane never holds
/// two pieces on one day), and a day shows the pieces of the first lanes and
/// "+N" for the rest. Days of the neighbouring months are not part of it.
namespace calendar_layout {

/// One entry's piece within a week, from column `column` (Sunday 0) over `span` days.
struct Bar
{
    int entry = 0;
    int column = 0;
    int span = 1;
    int lane = 0;

    bool operator==(const Bar &) const = default;
};

struct Week
{
    /// The week's Sunday.
    QDate first;
    /// The bars drawn, lanes below `lanes` only.
    QList<Bar> bars;
    /// The entries of each day (Sunday first) that no drawn bar shows.
    QList<QList<int>> hidden;

    bool operator==(const Week &) const = default;
};

/// The month of `day` laid out with at most `lanes` lanes a week.
QList<Week> layMonth(QDate day, const QList<calendar_issues::Entry> &entries, int lanes);

/// The entries that cover `day`, in their order.
QList<int> entriesOn(QDate day, const QList<calendar_issues::Entry> &entries);

} // namespace calendar_layout

/*
 * Places entries in a month's grid by working week by week: clip to the week and the month, sort,
 * then give out lanes greedily. Entries are referred to by their index in the given list, so a
 * caller must look results up in that same unchanged list.
 */
#include "screens/calendar/calendar_layout.h"

#include "screens/calendar/calendar_month.h"

#include <algorithm>

namespace calendar_layout {

QList<Week> layMonth(QDate day, const QList<calendar_issues::Entry> &entries, int lanes)
{
    const calendar_month::Days month = calendar_month::monthOf(day);
    const calendar_month::Days shown = calendar_month::shownWeeksOf(day);
    QList<Week> weeks;
    for (QDate sunday = shown.first; sunday <= shown.last; sunday = sunday.addDays(7)) {
        const QDate from = std::max(sunday, month.first);
        const QDate to = std::min(sunday.addDays(6), month.last);
        QList<Bar> pieces;
        for (int i = 0; i < entries.size(); ++i) {
            const QDate first = std::max(entries.at(i).first, from);
            const QDate last = std::min(entries.at(i).last, to);
            if (first > last)
                continue;
            // With April 2026 shown, an entry from 30 March to 7 April gives column 3, span 4 in
            // the week of 29 March, then column 0, span 3 in the week of 5 April.
            pieces << Bar{i, int(sunday.daysTo(first)), int(first.daysTo(last)) + 1, 0};
        }
        // Earlier pieces first, the longer of two on one day first, so long bars keep a lane.
        std::stable_sort(pieces.begin(), pieces.end(), [](const Bar &a, const Bar &b) {
            return a.column != b.column ? a.column < b.column : a.span > b.span;
        });
        QList<int> laneEnds;
        Week week{sunday, {}, QList<QList<int>>(7)};
        for (Bar &piece : pieces) {
            // Pieces come in column order, so comparing with a lane's last taken column is enough:
            // a lane ending at 4 takes a piece at 5, not one at 4.
            auto free = std::find_if(laneEnds.begin(), laneEnds.end(), [&](int end) { return end < piece.column; });
            piece.lane = int(free - laneEnds.begin());
            if (free == laneEnds.end())
                laneEnds << 0;
            // Lanes beyond the limit are recorded too, so a later piece still finds the lowest
            // lane that is free.
            laneEnds[piece.lane] = piece.column + piece.span - 1;
            if (piece.lane < lanes) {
                week.bars << piece;
                continue;
            }
            for (int column = piece.column; column < piece.column + piece.span; ++column)
                week.hidden[column] << piece.entry;
        }
        weeks << week;
    }
    return weeks;
}

QList<int> entriesOn(QDate day, const QList<calendar_issues::Entry> &entries)
{
    QList<int> on;
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).first <= day && day <= entries.at(i).last)
            on << i;
    return on;
}

} // namespace calendar_layout

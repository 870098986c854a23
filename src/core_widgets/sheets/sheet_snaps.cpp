/*
 * Picks where a released drag rests: with snaps 0.5 and 0.9, 0.2 is below 0.25 and gives 0, while
 * 0.8 gives 0.9.
 */
#include "core_widgets/sheets/sheet_snaps.h"

#include <algorithm>
#include <cmath>

SheetSnaps::SheetSnaps(QObject *parent)
    : QObject(parent)
{
}

qreal SheetSnaps::settle(const QList<qreal> &snaps, qreal fraction)
{
    if (snaps.isEmpty())
        return 0;
    if (fraction < *std::min_element(snaps.begin(), snaps.end()) / 2)
        return 0;
    return *std::min_element(snaps.begin(), snaps.end(), [fraction](qreal a, qreal b) {
        return std::abs(a - fraction) < std::abs(b - fraction);
    });
}

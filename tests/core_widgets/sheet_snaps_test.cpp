/*
 * Pins how a position settles on a snap point or on 0.0, closed.
 */
#include "core_widgets/sheets/sheet_snaps.h"

#include <gtest/gtest.h>

TEST(SheetSnapsSettle, NearestPointOrClosed)
{
    const QList<qreal> snaps{0.6, 0.8, 1.0};
    EXPECT_EQ(SheetSnaps::settle(snaps, 0.65), 0.6);
    EXPECT_EQ(SheetSnaps::settle(snaps, 0.75), 0.8);
    EXPECT_EQ(SheetSnaps::settle(snaps, 1.2), 1.0);
    // 0.35 lies 0.25 from 0.6 but 0.35 from closed, so it stays open.
    EXPECT_EQ(SheetSnaps::settle(snaps, 0.35), 0.6);
    EXPECT_EQ(SheetSnaps::settle(snaps, 0.25), 0.0) << "pulled down: closed";
    EXPECT_EQ(SheetSnaps::settle({}, 0.5), 0.0) << "no points: closed";
}

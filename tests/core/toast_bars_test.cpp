/*
 * Checks the list model behind a stack of toast bars: where a bar sits, how large it is drawn, and
 * what happens when bars go. Bars enter through show(), which returns an id, and leave by row with
 * close() or runAction(), by id with remove(), or together with removeAll(). Offsets spread out
 * once setLaidOut() has been called for the rows, so layOutAll() comes before a look at a spread
 * stack. The static formulas are tested apart from the model's roles.
 */
#include "core/navigation/toast_bars.h"

#include <gtest/gtest.h>

namespace {

// Offsets and scales of each listed bar, oldest first.
QList<qreal> offsets(const ToastBars &bars)
{
    QList<qreal> list;
    for (int row = 0; row < bars.rowCount(); ++row)
        list.append(bars.data(bars.index(row), ToastBars::VerticalOffsetRole).toReal());
    return list;
}

QList<qreal> scales(const ToastBars &bars)
{
    QList<qreal> list;
    for (int row = 0; row < bars.rowCount(); ++row)
        list.append(bars.data(bars.index(row), ToastBars::ScaleRole).toReal());
    return list;
}

// The label and the action stay empty; a test that wants a callback sets it on the returned bar.
ToastBars::Bar bar(const QString &message)
{
    return {message, {}, true, {}, {}};
}

void layOutAll(ToastBars &bars)
{
    for (int row = 0; row < bars.rowCount(); ++row)
        bars.setLaidOut(row);
}

struct ToastStackCase
{
    int count;
    int index;
    bool laidOut;
    qreal scale;
    qreal position;
};

class ToastBarStack : public testing::TestWithParam<ToastStackCase>
{
};

TEST_P(ToastBarStack, OlderBarsSitHigherAndSmaller)
{
    const ToastStackCase &c = GetParam();
    // The listed values fit n = count - 1 - index, the number of newer bars: scale is 0.97 - 0.04
    // * n, held at 0, and height is 15 * n. Count 3 with index 0 gives n = 2, so 0.89 and 30.
    // Steps of 0.04 have no exact binary form, hence the tolerance.
    EXPECT_NEAR(ToastBars::scaleFactor(c.count, c.index), c.scale, 1e-9);
    EXPECT_DOUBLE_EQ(ToastBars::position(c.count, c.index, c.laidOut), c.position);
}

// With 26 bars the oldest has n = 25 and 0.97 - 1.00 falls below 0, the smallest stack to do so.
// The height has no such limit and goes on to 375.
INSTANTIATE_TEST_SUITE_P(Stacks, ToastBarStack,
                         testing::Values(ToastStackCase{1, 0, true, 0.97, 0}, ToastStackCase{3, 2, true, 0.97, 0},
                                         ToastStackCase{3, 1, true, 0.93, 15}, ToastStackCase{3, 0, true, 0.89, 30},
                                         ToastStackCase{3, 0, false, 0.89, 0}, ToastStackCase{0, -1, true, 0.97, 0},
                                         // A bar no longer listed sits above them all.
                                         ToastStackCase{2, -1, true, 0.89, 30},
                                         // Far down the stack the factor stops at 0.
                                         ToastStackCase{30, 0, true, 0, 29 * 15}, ToastStackCase{26, 0, true, 0, 25 * 15}));

TEST(ToastBars, OneBarSitsAtItsPlaceAtFullSize)
{
    ToastBars bars(nullptr);
    bars.show(bar(QStringLiteral("Client certificate detected.")));
    layOutAll(bars);
    EXPECT_EQ(offsets(bars), (QList<qreal>{0}));
    // The model gives the newest bar 1.0, where the bare formula gives 0.97.
    EXPECT_EQ(scales(bars), (QList<qreal>{1.0}));
}

TEST(ToastBars, ThreeBarsStackOnceLaidOut)
{
    ToastBars bars(nullptr);
    for (const char *message : {"first", "second", "third"})
        bars.show(bar(QString::fromLatin1(message)));
    // Not laid out yet: all at the bottom.
    EXPECT_EQ(offsets(bars), (QList<qreal>{0, 0, 0}));
    layOutAll(bars);
    EXPECT_EQ(offsets(bars), (QList<qreal>{30, 15, 0}));
    const QList<qreal> scale = scales(bars);
    ASSERT_EQ(scale.size(), 3);
    EXPECT_NEAR(scale[0], 0.89, 1e-9);
    EXPECT_NEAR(scale[1], 0.93, 1e-9);
    EXPECT_DOUBLE_EQ(scale[2], 1.0);
    EXPECT_EQ(bars.data(bars.index(0), ToastBars::MessageRole).toString(), QStringLiteral("first"));
}

TEST(ToastBars, ClosingOneMovesTheOthersDown)
{
    ToastBars bars(nullptr);
    const quint64 first = bars.show(bar(QStringLiteral("first")));
    bars.show(bar(QStringLiteral("second")));
    const quint64 third = bars.show(bar(QStringLiteral("third")));
    layOutAll(bars);

    // Takes a row, while remove() takes an id. The first bar then has one newer bar instead of
    // two, so its offset drops from 30 to 15 without another layout call.
    bars.close(1); // swiped away
    EXPECT_EQ(bars.ids(), (QList<quint64>{first, third}));
    EXPECT_EQ(offsets(bars), (QList<qreal>{15, 0}));

    bars.remove(third);
    bars.remove(third); // removed once only
    EXPECT_EQ(bars.ids(), (QList<quint64>{first}));
    EXPECT_EQ(offsets(bars), (QList<qreal>{0}));
}

TEST(ToastBars, RemoveAllEmptiesTheListAndIsHarmlessWhenEmpty)
{
    ToastBars bars(nullptr);
    int countChanges = 0;
    QObject::connect(&bars, &ToastBars::countChanged, [&] { ++countChanges; });
    bars.removeAll();
    EXPECT_EQ(countChanges, 0);
    const quint64 id = bars.show(bar(QStringLiteral("first")));
    bars.show(bar(QStringLiteral("second")));
    bars.removeAll();
    EXPECT_EQ(bars.count(), 0);
    // One signal for each show() and a single one for removeAll(), although it took two bars.
    EXPECT_EQ(countChanges, 3);
    bars.remove(id);
    EXPECT_EQ(countChanges, 3);
}

TEST(ToastBars, ActionClosesItsBarThenRuns)
{
    ToastBars bars(nullptr);
    int ran = 0;
    // No count can be -1, so an action that did not run differs from one that ran with an empty
    // list.
    int countWhenRun = -1;
    bars.show({QStringLiteral("New update available!"), QStringLiteral("Update"), true, [&] {
                   ++ran;
                   countWhenRun = bars.count();
               }, {}});
    EXPECT_EQ(bars.data(bars.index(0), ToastBars::ActionLabelRole).toString(), QStringLiteral("Update"));
    bars.runAction(0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(countWhenRun, 0);
    EXPECT_EQ(bars.count(), 0);
    bars.runAction(0); // nothing listed any more
    EXPECT_EQ(ran, 1);
}

TEST(ToastBars, EveryWayOfGoingReportsTheCloseOnce)
{
    ToastBars bars(nullptr);
    QStringList closed;
    const auto closing = [&](const QString &name) {
        ToastBars::Bar shown = bar(name);
        // The name is captured by value because the callback runs long after this helper has
        // returned.
        shown.onClosed = [&closed, name] { closed.append(name); };
        return bars.show(shown);
    };
    const quint64 removed = closing(QStringLiteral("removed"));
    closing(QStringLiteral("closed"));
    closing(QStringLiteral("actioned"));
    bars.remove(removed);
    bars.remove(removed);
    // Rows shift as bars go: row 0 is now "closed", and after this call it is "actioned".
    bars.close(0);
    bars.runAction(0);
    EXPECT_EQ(closed, (QStringList{QStringLiteral("removed"), QStringLiteral("closed"), QStringLiteral("actioned")}));

    closed.clear();
    const quint64 older = closing(QStringLiteral("older"));
    closing(QStringLiteral("newer"));
    EXPECT_TRUE(bars.isShown(older));
    bars.removeAll();
    EXPECT_FALSE(bars.isShown(older));
    EXPECT_EQ(closed, (QStringList{QStringLiteral("older"), QStringLiteral("newer")}));
}

} // namespace

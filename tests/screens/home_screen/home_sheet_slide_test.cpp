/*
 * Drives HomeSheetSlide without a window, with the tests in the view's place: they report
 * positions through setShown and read the goal, the shown fraction and the dismiss signal. A drag
 * needs startDrag before dragTo, and release picks the goal. collapse() is awaited, and ends when
 * the sheet is shown at 0 or destroyed.
 */
#include "screens/home_screen/home_sheet_slide.h"

#include "support/await.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct SettleCase
{
    const char *name;
    qreal fraction;
    qreal velocity;
    qreal settled;
};

TEST(HomeSheetSlide, AReleaseSettlesOnSixtyOrAHundredPercentOrCloses)
{
    // Slow releases go to the nearest stop, with middles at 0.8 and 0.3: 0.85 gives 1.0, 0.75
    // gives 0.6, and exactly 0.3 still stays open. At speed 2 the next stop in that direction
    // wins, so 0.2 flung up gives 0.6; 1.4 is not yet a fling.
    const SettleCase cases[] = {
        {"at the open point", 0.6, 0, 0.6},
        {"pulled a little up", 0.75, 0, 0.6},
        {"pulled past the middle", 0.85, 0, 1.0},
        {"beyond the top", 1.0, 0, 1.0},
        {"pushed a little down", 0.45, 0, 0.6},
        {"at half of the open point", 0.3, 0, 0.6},
        {"below half of the open point", 0.29, 0, 0.0},
        {"flung up from the open point", 0.62, 2, 1.0},
        {"flung up from below it", 0.2, 2, 0.6},
        {"flung down from the top", 0.95, -2, 0.6},
        {"flung down from the open point", 0.6, -2, 0.0},
        {"slow upwards stays nearest", 0.65, 1.4, 0.6},
        {"slow downwards stays nearest", 0.9, -1.4, 1.0},
    };
    for (const SettleCase &c : cases)
        EXPECT_DOUBLE_EQ(HomeSheetSlide::settle(c.fraction, c.velocity), c.settled) << c.name;
}

TEST(HomeSheetSlide, ADragMovesTheSheetAndItsReleaseSnapsOrAsksToDismiss)
{
    HomeSheetSlide slide;
    QSignalSpy dismissed(&slide, &HomeSheetSlide::dismissRequested);
    slide.open();
    EXPECT_EQ(slide.goal(), HomeSheetSlide::kOpen);
    EXPECT_EQ(slide.shown(), 0) << "the view slides it there";
    // open() moves only the goal, so the test reports the arrival itself.
    slide.setShown(HomeSheetSlide::kOpen);

    slide.dragTo(0.9);
    EXPECT_EQ(slide.shown(), HomeSheetSlide::kOpen) << "no drag has started";
    slide.startDrag();
    slide.dragTo(0.9);
    EXPECT_TRUE(slide.dragging());
    EXPECT_DOUBLE_EQ(slide.shown(), 0.9) << "a drag moves the sheet itself";
    slide.dragTo(1.4);
    EXPECT_EQ(slide.shown(), HomeSheetSlide::kFull) << "never above the window";
    slide.release(0);
    EXPECT_FALSE(slide.dragging());
    EXPECT_EQ(slide.goal(), HomeSheetSlide::kFull);

    slide.startDrag();
    slide.dragTo(0.1);
    slide.release(0);
    // The count covers both releases, so the first one, at the top, must not have asked to
    // dismiss.
    EXPECT_EQ(dismissed.count(), 1) << "pulled down below half of 60 %";
}

TEST(HomeSheetSlide, ACollapseEndsOnlyOnceTheSheetIsShownClosed)
{
    HomeSheetSlide slide;
    slide.open();
    slide.setShown(HomeSheetSlide::kOpen);
    bool collapsed = false;
    // Captures nothing: the coroutine keeps references to its arguments, which must outlive its
    // use of them.
    auto watch = [](HomeSheetSlide &s, bool &done) -> QCoro::Task<> {
        co_await s.collapse();
        done = true;
    };
    auto running = watch(slide, collapsed);
    EXPECT_EQ(slide.goal(), 0);
    slide.setShown(0.3);
    // Gives a wrongly resumed coroutine the chance to run before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(collapsed) << "still on its way down";
    slide.setShown(0);
    EXPECT_TRUE(testing_support::awaitDone(std::move(running)));
    EXPECT_TRUE(collapsed);

    // A sheet already down has nothing to wait for; one that goes ends its wait.
    EXPECT_TRUE(testing_support::awaitDone(slide.collapse()));
    auto gone = std::make_unique<HomeSheetSlide>();
    gone->open();
    gone->setShown(HomeSheetSlide::kOpen);
    bool ended = false;
    auto orphan = watch(*gone, ended);
    // From here s dangles inside watch, which may touch only done after its co_await.
    gone.reset();
    EXPECT_TRUE(testing_support::awaitDone(std::move(orphan)));
    EXPECT_TRUE(ended);
}

} // namespace

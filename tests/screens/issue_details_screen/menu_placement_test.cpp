/*
 * Checks where a menu's top left corner lands for a tap in a 1000 by 800 overlay. Each table row
 * becomes a test of its own, run through one parameterised body that calls menu_placement::at. The
 * rows first settle the side the menu grows to, then the moves that bring it back within the
 * margin.
 */
#include "screens/issue_details_screen/view/speed_dial/menu_placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase
{
    // Becomes the suffix of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char *name;
    QPointF tap;
    QSizeF menu;
    // In these rows it changes the result just at x 500: the menu starts at 500 or at 300.
    bool rightToLeft;
    QPointF expected;
};

class MenuPlacementTest : public testing::TestWithParam<PlacementCase>
{
};

// The menu opens down from the tap, away from the nearer side edge, and stays 8 inside the
// overlay's edges.
TEST_P(MenuPlacementTest, StandsAtTheTap)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(menu_placement::at(QSizeF(1000, 800), c.tap, c.menu, c.rightToLeft), c.expected);
}

// Growing left subtracts the width: 900 - 200 = 700. Moving in from the far edges gives 1000 - 8 -
// 700 = 292 and 800 - 8 - 300 = 492. A menu 900 high would start at -108, so the top margin wins
// and it runs past the bottom.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPlacementTest,
    testing::Values(PlacementCase{"NearTheRightItGrowsLeft", {900, 100}, {200, 300}, false, {700, 100}},
                    PlacementCase{"NearTheLeftItGrowsRight", {100, 100}, {200, 300}, false, {100, 100}},
                    PlacementCase{"JustRightOfHalfway", {501, 100}, {200, 300}, false, {301, 100}},
                    PlacementCase{"HalfwayReadsLeftToRight", {500, 100}, {200, 300}, false, {500, 100}},
                    PlacementCase{"HalfwayReadsRightToLeft", {500, 100}, {200, 300}, true, {300, 100}},
                    PlacementCase{"OffTheSideIsRightToLeftAlike", {100, 100}, {200, 300}, true, {100, 100}},
                    PlacementCase{"AtTheLeftEdgeKeepsItsRoom", {3, 100}, {200, 300}, false, {8, 100}},
                    PlacementCase{"TooWideForItsSideIsMovedIn", {400, 100}, {700, 300}, false, {292, 100}},
                    PlacementCase{"GrowingLeftPastTheEdgeIsMovedIn", {600, 100}, {700, 300}, false, {8, 100}},
                    PlacementCase{"AtTheTopKeepsItsRoom", {900, 2}, {200, 300}, false, {700, 8}},
                    PlacementCase{"NearTheBottomIsLifted", {900, 700}, {200, 300}, false, {700, 492}},
                    PlacementCase{"JustFittingAtTheBottomStays", {900, 492}, {200, 300}, false, {700, 492}},
                    PlacementCase{"TallerThanTheOverlayStartsAtTheTop", {900, 400}, {200, 900}, false, {700, 8}}),
    [](const testing::TestParamInfo<PlacementCase> &info) { return std::string(info.param.name); });

} // namespace

/*
 * Runs one table of screen sizes through the function that picks the first window size, one named
 * test per row.
 */
#include "app/window_size.h"

#include <gtest/gtest.h>

namespace {

struct WindowSizeCase
{
    const char *name;
    QSize available;
    QSize window;
};

class InitialWindowSize : public testing::TestWithParam<WindowSizeCase>
{
};

TEST_P(InitialWindowSize, FitsTheScreensFreeArea)
{
    const WindowSizeCase &test = GetParam();
    EXPECT_EQ(initialWindowSize(test.available), test.window);
}

// Laptop rows get nine tenths of each side: 1280 x 800 gives 1152 x 720. Full HD would give 1728 x
// 972, so the 1280 x 860 cap shows. Phones keep the whole area, and no area yields a default
// QSize, which is invalid rather than 0 x 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, InitialWindowSize,
    testing::Values(
        // A laptop screen opens in the large layout, well past a phone's 400 x 800.
        WindowSizeCase{"laptop", {1280, 800}, {1152, 720}},
        WindowSizeCase{"laptop_with_panel", {1280, 770}, {1152, 693}},
        WindowSizeCase{"full_hd", {1920, 1080}, {1280, 860}},
        WindowSizeCase{"phone", {390, 844}, {390, 844}},
        WindowSizeCase{"phone_landscape", {844, 390}, {844, 390}},
        WindowSizeCase{"unknown", {0, 0}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

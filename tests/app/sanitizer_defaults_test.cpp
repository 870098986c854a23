#include <cstdlib>

#include <gtest/gtest.h>

namespace {

struct Base
{
    int id = 0;
};

struct Larger : Base
{
    char payload[64] = {};
};

// Frees an object through a base of another size, as Qt WebEngine does when
// an in-app web page closes.
void freeThroughSmallerBase()
{
    Base *object = new Larger;
    delete object;
}

// The app built with the address sanitizer keeps running past that.
TEST(SanitizerDefaultsTest, AnObjectFreedThroughASmallerBaseDoesNotStopTheApp)
{
    // A child of its own, started afresh (the test process has threads); it ends
    // without the leak check, which has nothing to do with the rule.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            freeThroughSmallerBase();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

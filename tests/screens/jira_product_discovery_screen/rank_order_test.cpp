/*
 * Checks that rank_order::before compares the bucket as a number (2 before 10), then the rest as
 * text, and is strict: equal ranks, empty ones included, are not before each other.
 */
#include "screens/jira_product_discovery_screen/bloc/rank_order.h"

#include <gtest/gtest.h>

namespace {

TEST(RankOrder, BucketsAsNumbersThenTheRestAsText)
{
    struct Case
    {
        const char *a;
        const char *b;
        bool before;
    };
    const Case cases[] = {
        {"0|i00016:", "0|i00032:", true},
        {"0|i00032:", "0|i00016:", false},
        {"2|a", "10|a", true},
        {"10|a", "2|a", false},
        {"1|b", "1|b", false},
        {"", "", false},
        {"0|i0", "0|i00", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(rank_order::before(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.before);
    }
}

} // namespace

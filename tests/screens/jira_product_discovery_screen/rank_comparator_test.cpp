#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"

#include <gtest/gtest.h>

namespace {

// Each pair is checked both ways: the order must be antisymmetric for sorting to be sound.
TEST(RankComparator, BucketsAsNumbersThenThePartsAsText)
{
    struct Case
    {
        const char *a;
        const char *b;
        int order;
    };
    const Case cases[] = {
        {"0|i00016:", "0|i00032:", -1},
        {"0|i0000f:", "0|i0000g:", -1},
        {"1|a:", "0|z:", 1},
        {"2|a", "10|a", -1},
        {"01|b", "1|a", 1},
        {"1|b", "1|b", 0},
        {"", "", 0},
        {"0|i0", "0|i00", -1},
        // An empty or unreadable bucket goes after every numeric one.
        {"", "0|a", 1},
        {"x|", "0|a", 1},
        {"x|", "", 1},
        // Equal shared parts: the shorter rank first.
        {"0|a", "0|a|b", -1},
        {"0|a|b", "0|a|c", -1},
        // Parts compare one by one, not as one text ("|" sorts after "!").
        {"0|a|z", "0|a!", -1},
        // An empty last part is still a part.
        {"0|", "0", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(JPDUtilities::customRankComparator(a, b), c.order);
        EXPECT_EQ(JPDUtilities::customRankComparator(b, a), -c.order);
    }
}

} // namespace

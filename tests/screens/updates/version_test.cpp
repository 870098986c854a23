/*
 * Fixes the contract of Version in four parts: reading from text, comparing, printing and hashing.
 * Reading comes first because the comparison cases build both sides with fromString(). A build
 * number is optional throughout, and its absence is a state of its own that changes equality,
 * order and output.
 */
#include "screens/updates/models/version.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ParseCase
{
    const char *text;
    std::optional<Version> expected; // none: the text is not a version
};

class VersionParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(VersionParse, ReadsOrRejects)
{
    const ParseCase &c = GetParam();
    // Without an expected value the text must throw, and the early return keeps the empty optional
    // from being dereferenced below.
    if (!c.expected) {
        EXPECT_THROW(Version::fromString(QString::fromLatin1(c.text)), UpdateFormatError);
        return;
    }
    EXPECT_EQ(Version::fromString(QString::fromLatin1(c.text)), *c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, VersionParse,
                         testing::Values(ParseCase{"1.2.3", Version(1, 2, 3)},
                                         ParseCase{"2.3.0+41", Version(2, 3, 0, 41)},
                                         ParseCase{"1.2.3.4", Version(1, 2, 3)},
                                         ParseCase{"1.2.3+4+5", Version(1, 2, 3, 4)},
                                         ParseCase{"10.20.30", Version(10, 20, 30)},
                                         ParseCase{"1.2", std::nullopt}, ParseCase{"1.2.x", std::nullopt},
                                         ParseCase{"1.2.3+", std::nullopt}, ParseCase{"", std::nullopt},
                                         ParseCase{"1..3", std::nullopt}, ParseCase{"1.2.3+b", std::nullopt}));

struct CompareCase
{
    const char *left;
    const char *right;
    int sign; // of left.compareTo(right)
    bool equal;
};

class VersionCompare : public testing::TestWithParam<CompareCase>
{
};

TEST_P(VersionCompare, OrdersByNumbersAndBuildOnlyOnEqualPatches)
{
    const CompareCase &c = GetParam();
    const Version left = Version::fromString(QString::fromLatin1(c.left));
    const Version right = Version::fromString(QString::fromLatin1(c.right));
    const int result = left.compareTo(right);
    // Reduces the result to -1, 0 or 1, as only the sign of compareTo() is checked: 5 gives 1 - 0
    // = 1, and -3 gives 0 - 1 = -1.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
    EXPECT_EQ(left < right, c.sign < 0);
    EXPECT_EQ(left > right, c.sign > 0);
    EXPECT_EQ(left == right, c.equal);
    // Swapping the sides must flip the sign.
    EXPECT_EQ(-((right.compareTo(left) > 0) - (right.compareTo(left) < 0)), c.sign);
}

// Builds decide only when the three numbers match and both sides have one. So 1.2.3+5 against
// 1.2.3 compares as 0 but is not equal: a zero from compareTo() must not be taken for equality.
// 2.10.0 against 2.9.9 shows that parts compare as numbers, not as text.
INSTANTIATE_TEST_SUITE_P(Pairs, VersionCompare,
                         testing::Values(CompareCase{"2.10.0", "2.9.9", 1, false},
                                         CompareCase{"1.2.3+10", "1.2.3+9", 1, false},
                                         CompareCase{"1.2.3+5", "1.2.3", 0, false},
                                         CompareCase{"1.2.4+1", "1.2.3+9", 1, false},
                                         CompareCase{"1.2.3", "1.2.3", 0, true},
                                         CompareCase{"1.2.3+7", "1.2.3+7", 0, true},
                                         CompareCase{"2.3.0+40", "2.3.0+41", -1, false},
                                         CompareCase{"2.3.0", "2.3.0+40", 0, false},
                                         CompareCase{"1.3.0", "2.0.0", -1, false},
                                         CompareCase{"1.3.0", "1.2.99", 1, false}));

TEST(VersionText, PrintsWithAndWithoutBuild)
{
    EXPECT_EQ(Version(1, 2, 3).toString(), QStringLiteral("1.2.3"));
    EXPECT_EQ(Version(1, 2, 3, 7).toString(), QStringLiteral("1.2.3+7"));
    EXPECT_EQ(Version(1, 2, 3, 7).toStringWithNoBuildNumber(), QStringLiteral("1.2.3"));
    EXPECT_EQ(Version(1, 2, 3).toStringWithNoBuildNumber(), QStringLiteral("1.2.3"));
}

TEST(VersionHash, EqualVersionsHashAlike)
{
    // One version is parsed and the other constructed, so the hash must not depend on how the
    // value came about.
    EXPECT_EQ(Version::fromString(QStringLiteral("4.5.6+7")).hashCode(), Version(4, 5, 6, 7).hashCode());
}

} // namespace

/*
 * Checks that flavorFromArguments() takes the brand option out of the command line and leaves the
 * rest as Qt expects it. Each table row is turned into a writable, null-terminated argv, and the
 * function changes that array and its count in place. A second test pins the list of brand names.
 */
#include "app/flavor_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ArgumentsCase
{
    std::vector<std::string> arguments;
    std::optional<const char *> flavor; // empty: refused
    std::vector<std::string> left;      // what Qt is handed
};

class FlavorArguments : public ::testing::TestWithParam<ArgumentsCase>
{
};

TEST_P(FlavorArguments, PickTheBrandAndLeaveTheRestToQt)
{
    const ArgumentsCase &c = GetParam();
    // The pointers in argv lead into these strings, so the copy must outlive the call and must not
    // be resized after they are taken.
    std::vector<std::string> storage = c.arguments;
    std::vector<char *> argv;
    for (std::string &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());

    const std::optional<FlavorConfig> flavor = flavorFromArguments(argc, argv.data());

    // A refused command line ends the test below: what is left in argv is then not checked, and
    // the row's last list stays empty.
    ASSERT_EQ(flavor.has_value(), c.flavor.has_value());
    if (!flavor)
        return;
    EXPECT_EQ(flavor->flavor, QString::fromLatin1(*c.flavor));
    ASSERT_EQ(argc, static_cast<int>(c.left.size()));
    for (int i = 0; i < argc; ++i)
        EXPECT_EQ(argv[i], c.left[i]) << "argument " << i;
    // Removing arguments must move the closing null as well: with "--flavor talpen" taken out,
    // argc falls from 3 to 1 and argv[1] has to be null.
    EXPECT_EQ(argv[argc], nullptr);
}

// Without the option the main brand is chosen, but an option with no value is refused rather than
// treated as absent.
INSTANTIATE_TEST_SUITE_P(
    Table, FlavorArguments,
    ::testing::Values(ArgumentsCase{{"trelliq"}, "trelliq", {"trelliq"}},
                      ArgumentsCase{{"trelliq", "-platform", "offscreen"}, "trelliq", {"trelliq", "-platform", "offscreen"}},
                      ArgumentsCase{{"trelliq", "--flavor", "talpen"}, "talpen", {"trelliq"}},
                      ArgumentsCase{{"trelliq", "-style", "Basic", "--flavor", "zephra", "-reverse"},
                                    "zephra",
                                    {"trelliq", "-style", "Basic", "-reverse"}},
                      ArgumentsCase{{"trelliq", "--flavor", "trelliq"}, "trelliq", {"trelliq"}},
                      // Only a brand's exact name: the lookup would take these for the main brand.
                      ArgumentsCase{{"trelliq", "--flavor", "Talpen"}, std::nullopt, {}},
                      ArgumentsCase{{"trelliq", "--flavor", "acme"}, std::nullopt, {}},
                      ArgumentsCase{{"trelliq", "--flavor"}, std::nullopt, {}}));

TEST(FlavorNames, ListEveryBrandForTheUsageLine)
{
    EXPECT_EQ(flavorNames(), QStringLiteral("trelliq|brisel|desktop|talpen|mervane|torvale|wenlo|zephra"));
}

} // namespace

/*
 * Checks how the sheet's JSON answers become lists and titled sections: filtering by text,
 * splitting versions and sprints, and picking items out of differently shaped answers. Inputs are
 * parsed from literals, and most results are reduced to their display names, so a comparison
 * covers both selection and order.
 */
#include "core_widgets/seach_bottom_sheet/sheet_items.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using boost::json::parse;

// Returns the array by value, because the parsed document is a temporary that ends with the
// statement.
boost::json::array list(const char *text)
{
    return parse(text).as_array();
}

// Reads names through the code under test, so a change in nameOf shows up in most expectations
// here.
QStringList names(const std::vector<boost::json::value> &items)
{
    QStringList out;
    for (const auto &item : items)
        out << SheetItems::nameOf(item);
    return out;
}

// Copies into a vector so that JSON arrays and the item vectors of sections share one path.
QStringList names(const boost::json::array &items)
{
    return names(std::vector<boost::json::value>(items.begin(), items.end()));
}

struct FilterCase
{
    const char *text;
    QStringList expected;
};

class SheetFilter : public testing::TestWithParam<FilterCase>
{
};

TEST_P(SheetFilter, KeepsMatchingNamesInOrderOnce)
{
    // The entries take their name from different places: name, displayName, the bare string, value
    // or key. "Alpha One" is there twice to show when duplicates are dropped.
    const auto items = list(R"([{"name":"Alpha One"},{"displayName":"beta"},"Gamma",{"name":"Alpha One"},
                               {"value":"delta"},{"key":"ALP"}])");
    EXPECT_EQ(names(SheetItems::filter(items, QString::fromUtf8(GetParam().text))), GetParam().expected);
}

// An empty text returns the list as it is, with both "Alpha One" entries. Duplicates collapse only
// once there is a text to match.
INSTANTIATE_TEST_SUITE_P(
    Texts, SheetFilter,
    testing::Values(FilterCase{"", {"Alpha One", "beta", "Gamma", "Alpha One", "delta", "ALP"}},
                    FilterCase{"alp", {"Alpha One", "ALP"}}, // case-insensitive, duplicates once
                    FilterCase{" ", {"Alpha One"}},          // a blank matches only names with one
                    FilterCase{"MM", {"Gamma"}}, FilterCase{"zzz", {}}));

TEST(SheetItems, ProjectsMatchTheirKeyTooAndNamesLoseTheirHtml)
{
    const auto projects = list(R"([{"name":"Trelliq","key":"TRL"},{"name":"Other","key":"OTH"},{"name":"Keyless"}])");
    // "trl" is not part of "Trelliq", so this match can come only from the key.
    EXPECT_EQ(names(SheetItems::filter(projects, QStringLiteral("trl"), QStringLiteral("ProjectMetaData"))),
              QStringList{"Trelliq"});
    EXPECT_EQ(names(SheetItems::filter(projects, QStringLiteral("trl"))), QStringList())
        << "only projects are matched by their key";
    // A project without a key must still be matched by its name.
    EXPECT_EQ(names(SheetItems::filter(projects, QStringLiteral("less"), QStringLiteral("ProjectMetaData"))),
              QStringList{"Keyless"});

    // The names are the picker rules': "name" before the display name, markup and entities read as text.
    EXPECT_EQ(SheetItems::nameOf(parse(R"({"name":"<b>R&amp;D</b> team","displayName":"Research"})")),
              QStringLiteral("R&D team"));
    // Matching runs on the cleaned name: the raw value holds tags and an entity, and "café" would
    // not be found in it.
    EXPECT_EQ(names(SheetItems::filter(list(R"([{"value":"<i>Caf&eacute;</i>"}])"), QStringLiteral("café"))),
              QStringList{"Café"});
}

TEST(SheetItems, AssetObjectsKeepTheEntriesThatReadAsObjectsUnchanged)
{
    // "Bad type" is dropped because inherited is a string where a boolean is expected, and "text"
    // because it is no object. The unknown field "extra" must survive in the kept entry.
    const boost::json::value answer = parse(R"([{"id":"1","name":"Laptop","objectKey":"IT-1","extra":true},
        {"name":"Bad type","objectType":{"inherited":"yes"}},"text",{"name":"Phone","hasAvatar":false}])");
    EXPECT_EQ(SheetItems::assetObjects(answer),
              list(R"([{"id":"1","name":"Laptop","objectKey":"IT-1","extra":true},{"name":"Phone","hasAvatar":false}])"));
    // Only a top-level array is read; an object that wraps the list gives nothing.
    EXPECT_TRUE(SheetItems::assetObjects(parse(R"({"objects":[{"name":"x"}]})")).empty());
}

TEST(SheetItems, VersionsSplitByReleasedFlag)
{
    // "3.0" has no flag and is counted as released, so only an explicit false puts a version among
    // the unreleased.
    const auto items = list(R"([{"name":"1.0","released":true},{"name":"2.0","released":false},
                               {"name":"3.0"},{"name":"2.1","released":false}])");
    const auto sections = SheetItems::versionSections(items, QStringLiteral("Unreleased"), QStringLiteral("Released"));
    // Guards the indexing below. The unreleased section comes first, and each section keeps the
    // input order.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].title, QStringLiteral("Unreleased"));
    EXPECT_EQ(names(sections[0].items), (QStringList{"2.0", "2.1"}));
    EXPECT_EQ(names(sections[1].items), (QStringList{"1.0", "3.0"}));

    const auto released = SheetItems::versionSections(list(R"([{"name":"1.0","released":true}])"),
                                                      QStringLiteral("U"), QStringLiteral("R"));
    // A section without items is left out, so the released one moves up to index 0.
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].title, QStringLiteral("R"));
}

// Shared by the cloud and data center tests. States are mixed across both groups, so regrouping by
// state gives a different result from keeping the groups, and S2 is the one closed sprint.
const char *const kSprints = R"({
    "suggestions":[{"name":"S1","stateKey":"ACTIVE"},{"name":"S2","stateKey":"CLOSED"},{"name":"S3","stateKey":"FUTURE"}],
    "allMatches":[{"name":"S4","stateKey":"FUTURE"},{"name":"S5","stateKey":"ACTIVE"}]})";

TEST(SheetItems, CloudSprintsAreRegroupedByState)
{
    // With true, the two groups are merged by state, suggestions before allMatches: S1 and S5 are
    // active, S3 and S4 future, and S2 falls out.
    const auto sections = SheetItems::sprintSections(parse(kSprints).as_object(), true);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].title, QStringLiteral("activeSprints"));
    EXPECT_EQ(names(sections[0].items), (QStringList{"S1", "S5"}));
    EXPECT_EQ(sections[1].title, QStringLiteral("futureSprints"));
    EXPECT_EQ(names(sections[1].items), (QStringList{"S3", "S4"}));
}

TEST(SheetItems, DataCenterSprintsKeepTheirGroupsWithoutClosedOnes)
{
    // With false, the answer's own keys serve as titles and only the closed S2 is removed.
    const auto sections = SheetItems::sprintSections(parse(kSprints).as_object(), false);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].title, QStringLiteral("suggestions"));
    EXPECT_EQ(names(sections[0].items), (QStringList{"S1", "S3"}));
    EXPECT_EQ(sections[1].title, QStringLiteral("allMatches"));
}

TEST(SheetItems, AllClosedSprintsShowNoSection)
{
    // A group emptied by dropping closed sprints must not leave a bare title behind, in either
    // mode.
    const auto groups = parse(R"({"suggestions":[{"name":"S","stateKey":"CLOSED"}]})").as_object();
    EXPECT_TRUE(SheetItems::sprintSections(groups, true).empty());
    EXPECT_TRUE(SheetItems::sprintSections(groups, false).empty());
}

TEST(SheetItems, DefaultReadingOfAnswers)
{
    // Issues are taken from inside the sections. This one has only a key, which then serves as its
    // name.
    EXPECT_EQ(names(SheetItems::defaultItems(parse(R"({"sections":[{"issues":[{"key":"T-1"}]}]})"))),
              QStringList{"T-1"});
    EXPECT_EQ(names(SheetItems::defaultItems(parse(R"([{"name":"a"},{"name":"b"}])"))), (QStringList{"a", "b"}));
    // One entry that is not an object empties the whole result, unlike assetObjects, which skips
    // just that entry.
    EXPECT_TRUE(SheetItems::defaultItems(parse(R"([{"name":"a"},"b"])")).empty());
    EXPECT_TRUE(SheetItems::defaultItems(parse(R"({"total":0})")).empty());
}

TEST(SheetItems, EpicNamesOfTheFirstListOnly)
{
    // E2 sits in the second list and must not appear; an answer without epicLists gives an empty
    // result.
    const auto answer = parse(R"({"epicLists":[{"epicNames":[{"name":"E1"}]},{"epicNames":[{"name":"E2"}]}]})");
    EXPECT_EQ(names(SheetItems::epicNames(answer)), QStringList{"E1"});
    EXPECT_TRUE(SheetItems::epicNames(parse(R"({})")).empty());
}

} // namespace

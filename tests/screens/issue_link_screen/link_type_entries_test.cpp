/*
 * Checks how issue link types become the choices of a link screen and which way round each choice
 * is sent. linkTypeEntries splits a type into an entry per distinct wording, entryText gives the
 * words shown, and linkBody turns the entry into a request, so wording and direction are checked
 * as a pair. A plain test then marks one entry after the other with withSelected and reads the
 * mark back through selectedEntry.
 */
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "screens/issue_link_screen/link_type_entries.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

using model::IssueLinkType;

namespace {

IssueLinkType typeOf(const char *id, const char *inward, const char *outward)
{
    return IssueLinkType{QString::fromLatin1(id), QStringLiteral("name"), QString::fromLatin1(inward),
                         QString::fromLatin1(outward), QStringLiteral("self"), false};
}

struct EntriesCase {
    const char *name;
    QList<IssueLinkType> types;
    /// Per entry: its wording, then the issue the request puts under "inwardIssue".
    QStringList expected;
};

class LinkTypeEntriesTest : public ::testing::TestWithParam<EntriesCase>
{
};

// The picked issue is "P-1" and the current one "C-1": "C-1 blocks P-1" goes
// out as {"inwardIssue": C-1, "outwardIssue": P-1}, as Jira reads the pair.
TEST_P(LinkTypeEntriesTest, OffersEachWordingOnceAndLinksTheWayItReads)
{
    QStringList shown;
    for (const IssueLinkType &entry : issue_link::linkTypeEntries(GetParam().types)) {
        // An entry that carries an inward wording is the inward one, and that alone sets the
        // direction: "is blocked by" puts P-1 under "inwardIssue", "blocks" puts C-1 there.
        const boost::json::object body = IssueLinksApiCalls::linkBody(boost::json::string(entry.id->toStdString()),
                                                                      entry.inward.has_value(), QStringLiteral("P-1"),
                                                                      QStringLiteral("C-1"));
        const auto &inward = body.at("inwardIssue").at("key").as_string();
        const auto &outward = body.at("outwardIssue").at("key").as_string();
        EXPECT_NE(inward, outward);
        shown << issue_link::entryText(entry) << QString::fromUtf8(inward.data(), qsizetype(inward.size()));
    }
    // Text and key lie in one flat list, so number, order and pairing are compared at once; a
    // second "relates to" entry would add two strings.
    EXPECT_EQ(shown, GetParam().expected);
}

// Equal wordings both ways give a single entry, and it counts as inward, hence P-1 for "relates
// to".
INSTANTIATE_TEST_SUITE_P(
    Types, LinkTypeEntriesTest,
    ::testing::Values(
        EntriesCase{"TwoWordings", {typeOf("1", "is blocked by", "blocks")},
                    {"is blocked by", "P-1", "blocks", "C-1"}},
        EntriesCase{"OneWording", {typeOf("2", "relates to", "relates to")}, {"relates to", "P-1"}},
        EntriesCase{"SitesOrder",
                    {typeOf("3", "is cloned by", "clones"), typeOf("2", "relates to", "relates to")},
                    {"is cloned by", "P-1", "clones", "C-1", "relates to", "P-1"}},
        EntriesCase{"None", {}, {}}),
    [](const ::testing::TestParamInfo<EntriesCase> &info) { return std::string(info.param.name); });

TEST(LinkTypeEntries, TheTwoEntriesOfATypeAreDifferentChoices)
{
    const QList<IssueLinkType> entries = issue_link::linkTypeEntries({typeOf("1", "is blocked by", "blocks")});
    ASSERT_EQ(entries.size(), 2);
    EXPECT_NE(entries.at(0), entries.at(1));
    EXPECT_FALSE(issue_link::selectedEntry(entries));

    const QList<IssueLinkType> first = issue_link::withSelected(entries, entries.at(0));
    ASSERT_TRUE(issue_link::selectedEntry(first));
    EXPECT_EQ(issue_link::entryText(*issue_link::selectedEntry(first)), QStringLiteral("is blocked by"));
    // The mark moves and is not added: entry 0 is already marked in the list passed in and has to
    // lose its mark here.
    const QList<IssueLinkType> second = issue_link::withSelected(first, entries.at(1));
    EXPECT_FALSE(second.at(0).isSelected.value_or(false));
    EXPECT_EQ(issue_link::entryText(*issue_link::selectedEntry(second)), QStringLiteral("blocks"));
    // Both keep their wording.
    EXPECT_EQ(second.at(0).inward, QStringLiteral("is blocked by"));
    EXPECT_EQ(second.at(1).outward, QStringLiteral("blocks"));
}

} // namespace

/*
 * Pins down how the marks of an issue picker survive a new answer, flip on a tap and are read out.
 * Pickers are built from short JSON texts, marked by key through selecting, run through
 * carrySelections, toggled or selectedTickets, and mostly compared as one string written by marks.
 * The shared sample lists A-2 in both sections, which tells apart rules that work per section from
 * rules that work per key.
 */
#include "screens/issue_picker/issue_picker_selection.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

using model::IssuePicker;
using model::IssuePickerTicket;

namespace {

IssuePicker pickerOf(const char *json)
{
    // Malformed JSON makes parse throw, so a typo in a case fails the test instead of giving an
    // empty picker.
    return IssuePicker::fromJson(boost::json::parse(json));
}

// "KEY*" for a selected ticket, section by section with "|" between.
QString marks(const IssuePicker &picker)
{
    QStringList sections;
    for (const auto &section : picker.sections) {
        QStringList keys;
        for (const auto &ticket : section.issues)
            keys << ticket.key.value_or(QString()) + (ticket.isSelected ? QStringLiteral("*") : QString());
        // A section without tickets still adds an empty string, so its separator stays: "A-1*|" is
        // one marked ticket followed by an empty section.
        sections << keys.join(u',');
    }
    return sections.join(u'|');
}

// Marks every listing of a key, so "A-2" sets two marks in twoSections. The picker is taken by
// value and the caller's own stays as it was; keys that are not listed are ignored.
IssuePicker selecting(IssuePicker picker, const QStringList &keys)
{
    for (auto &section : picker.sections) {
        for (auto &ticket : section.issues) {
            if (keys.contains(ticket.key.value_or(QString())))
                ticket.isSelected = true;
        }
    }
    return picker;
}

constexpr const char *twoSections = R"({"sections":[
    {"id":"hs","issues":[{"key":"A-1","summaryText":"one"},{"key":"A-2","summaryText":"two"}]},
    {"id":"cs","issues":[{"key":"A-2","summaryText":"two"},{"key":"A-3","summaryText":"three"}]}]})";

// The marks in selectedBefore are always set on twoSections, while fresh is the JSON of the answer
// that should take them over.
struct CarryCase {
    const char *name;
    const char *fresh;
    QStringList selectedBefore;
    const char *expected;
};

class CarrySelectionsTest : public ::testing::TestWithParam<CarryCase>
{
};

TEST_P(CarrySelectionsTest, KeepsWhatTheSameSectionListedSelected)
{
    const CarryCase &c = GetParam();
    const IssuePicker current = selecting(pickerOf(twoSections), c.selectedBefore);
    EXPECT_EQ(marks(issue_picker::carrySelections(pickerOf(c.fresh), current)), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CarrySelectionsTest,
    ::testing::Values(
        CarryCase{"SameAnswer", twoSections, {"A-1", "A-3"}, "A-1*,A-2|A-2,A-3*"},
        CarryCase{"NarrowerSearch", R"({"sections":[{"id":"hs","issues":[{"key":"A-1","summaryText":"one"}]},
                  {"id":"cs","issues":[]}]})", {"A-1"}, "A-1*|"},
        // A ticket in another section than before is not the one that was picked.
        CarryCase{"OtherSection", R"({"sections":[{"id":"cs","issues":[{"key":"A-1","summaryText":"one"}]}]})", {"A-1"},
                  "A-1"},
        // A changed summary makes another ticket.
        CarryCase{"ChangedTicket", R"({"sections":[{"id":"hs","issues":[{"key":"A-1","summaryText":"new"}]}]})", {"A-1"},
                  "A-1"},
        CarryCase{"NothingSelected", twoSections, {}, "A-1,A-2|A-2,A-3"}),
    [](const ::testing::TestParamInfo<CarryCase> &info) { return std::string(info.param.name); });

// The picker's marks come from selectedBefore and the tapped ticket's from ticketSelected; the two
// may disagree, which one case uses.
struct ToggleCase {
    const char *name;
    QStringList selectedBefore;
    const char *key;
    const char *summary;
    bool ticketSelected;
    const char *expected;
};

class ToggleTest : public ::testing::TestWithParam<ToggleCase>
{
};

TEST_P(ToggleTest, TurnsTheFirstListingOverFromTheTicketsOwnMark)
{
    const ToggleCase &c = GetParam();
    IssuePickerTicket ticket;
    ticket.key = QString::fromLatin1(c.key);
    ticket.summaryText = QString::fromLatin1(c.summary);
    ticket.isSelected = c.ticketSelected;
    const IssuePicker picker = selecting(pickerOf(twoSections), c.selectedBefore);
    EXPECT_EQ(marks(issue_picker::toggled(picker, ticket)), QString::fromLatin1(c.expected));
}

// In "FromTheTicketsMark" A-1 is listed as selected but the ticket says false, so its new mark is
// true and A-1 keeps its star. A-2 changes in the first section only, and a ticket found nowhere
// leaves the picker as it was.
INSTANTIATE_TEST_SUITE_P(
    Tickets, ToggleTest,
    ::testing::Values(ToggleCase{"Selects", {}, "A-3", "three", false, "A-1,A-2|A-2,A-3*"},
                      ToggleCase{"Unselects", {"A-1"}, "A-1", "one", true, "A-1,A-2|A-2,A-3"},
                      ToggleCase{"OnlyTheFirstSection", {}, "A-2", "two", false, "A-1,A-2*|A-2,A-3"},
                      // The ticket's own mark decides, not the listed one's.
                      ToggleCase{"FromTheTicketsMark", {"A-1"}, "A-1", "one", false, "A-1*,A-2|A-2,A-3"},
                      ToggleCase{"NotListed", {"A-1"}, "B-9", "gone", true, "A-1*,A-2|A-2,A-3"}),
    [](const ::testing::TestParamInfo<ToggleCase> &info) { return std::string(info.param.name); });

TEST(PickerSelection, SelectedTicketsComeSectionBySectionInListOrder)
{
    // The keys are named in reverse, so the order of the result can only come from the lists. A-2
    // comes out twice because it is marked in both sections and repeats are kept.
    const IssuePicker picker = selecting(pickerOf(twoSections), {"A-3", "A-2"});
    QStringList keys;
    for (const IssuePickerTicket &ticket : issue_picker::selectedTickets(picker))
        keys << ticket.key.value_or(QString());
    EXPECT_EQ(keys, (QStringList{"A-2", "A-2", "A-3"}));
    EXPECT_TRUE(issue_picker::selectedTickets(IssuePicker{}).isEmpty());
}

} // namespace

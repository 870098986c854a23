#include "screens/cloud_issue_list_project_view_mode/view/chip_fit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

using chip_fit::Values;

// Found by the failure messages beside ChipFit itself.
static void PrintTo(const ChipFit &fit, std::ostream *out)
{
    *out << "slot " << fit.slot << ", room " << fit.room << ", shown " << fit.shown << ", more " << fit.more;
}

namespace {

// A phone card's chip row: the slot by the values and where the card stands, the count by the
// width left (the value area less 100 for labels, all of it for options) over slot and gap.
struct PhoneCase
{
    const char *what;
    Values values;
    int count;
    qreal width;
    bool inGroup;
    bool firstField;
    ChipFit expected;
};

class PhoneChips : public testing::TestWithParam<PhoneCase>
{
};

TEST_P(PhoneChips, FitTheValueArea)
{
    const PhoneCase &c = GetParam();
    EXPECT_EQ(chip_fit::phone(c.values, c.count, c.width, c.inGroup, c.firstField), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhoneChips,
    testing::Values(
        // Each: values, count, value area's width, in a group, the first field; then
        // slot, room, shown, more.
        PhoneCase{"ten labels in 300", Values::Labels, 10, 300, false, false, {80, 2, 2, 8}},
        PhoneCase{"ten labels in 400", Values::Labels, 10, 400, false, false, {80, 3, 3, 7}},
        // 172 holds two slots and their gaps exactly, 171 one.
        PhoneCase{"labels, two slots exactly", Values::Labels, 10, 272, false, false, {80, 2, 2, 8}},
        PhoneCase{"labels, a pixel short of two", Values::Labels, 10, 271, false, false, {80, 1, 1, 9}},
        PhoneCase{"labels, no width left", Values::Labels, 4, 60, false, false, {80, 1, 1, 3}},
        PhoneCase{"labels as first field in a group", Values::Labels, 10, 300, true, true, {80, 2, 2, 8}},
        PhoneCase{"labels, fewer than the room", Values::Labels, 2, 500, false, false, {80, 4, 2, 0}},
        PhoneCase{"one label", Values::Labels, 1, 300, false, false, {150, 2, 1, 0}},
        PhoneCase{"no labels", Values::Labels, 0, 300, false, false, {80, 2, 0, 0}},
        // Options take the whole width: 80 a slot, 105 as the first field, 100 in a group.
        PhoneCase{"options", Values::Options, 6, 260, false, false, {80, 3, 3, 3}},
        PhoneCase{"options as the first field", Values::Options, 6, 260, false, true, {105, 2, 2, 4}},
        PhoneCase{"options in a group", Values::Options, 6, 260, true, false, {100, 2, 2, 4}},
        PhoneCase{"options first in a group", Values::Options, 6, 318, true, true, {100, 3, 3, 3}},
        PhoneCase{"options first, not in a group", Values::Options, 6, 318, false, true, {105, 2, 2, 4}},
        PhoneCase{"one option", Values::Options, 1, 318, false, true, {150, 2, 1, 0}}),
    [](const testing::TestParamInfo<PhoneCase> &info) {
        std::string name = info.param.what;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// A tablet's cell offers 150: one slot of 100, or the whole 150 for a field's only value.
TEST(TabletChips, OneSlotOfAHundredThenTheCount)
{
    struct Case
    {
        int count;
        ChipFit expected;
    };
    for (const Case &c : {Case{0, {100, 1, 0, 0}}, Case{1, {150, 1, 1, 0}}, Case{2, {100, 1, 1, 1}},
                          Case{10, {100, 1, 1, 9}}}) {
        EXPECT_EQ(chip_fit::tablet(c.count), c.expected) << c.count;
    }
}

} // namespace

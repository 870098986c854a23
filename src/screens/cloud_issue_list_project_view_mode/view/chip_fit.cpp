/*
 * Works out how many chips fit in a row and how many are left over; tablet and phone only choose
 * the measures for fit.
 */
#include "screens/cloud_issue_list_project_view_mode/view/chip_fit.h"

#include <QtMath>

#include <algorithm>

namespace chip_fit {

namespace {

constexpr qreal kGap = 6;
// The box of a field's only value, on phones and tablets alike.
constexpr qreal kLoneSlot = 150;

} // namespace

ChipFit fit(qreal available, qreal slot, int count)
{
    ChipFit chips;
    chips.slot = count == 1 ? kLoneSlot : slot;
    // Each chip takes its slot plus a gap: 300 wide with slots of 80 gives 300 / 86, so 3. At
    // least one chip has room, even when the width is below zero.
    chips.room = std::max(1, qFloor(available / (slot + kGap)));
    chips.shown = std::min(chips.room, std::max(0, count));
    // With 5 values and room for 3, this leaves 2.
    chips.more = std::max(0, count - chips.shown);
    return chips;
}

ChipFit tablet(int count)
{
    return fit(150, 100, count);
}

ChipFit phone(Values values, int count, qreal width, bool inGroup, bool firstField)
{
    if (values == Values::Labels)
        return fit(width - 100, 80, count);
    return fit(width, inGroup ? 100 : firstField ? 105 : 80, count);
}

} // namespace chip_fit

/*
 * Turns the site's link types into single-wording choices and handles which of them is picked. The
 * functions hold no state: linkTypeEntries builds the list, withSelected marks one entry in it,
 * and selectedEntry reads the mark back. The two comparison functions serve the equality of the
 * screen's state, where marks have to count.
 */
#include "screens/issue_link_screen/link_type_entries.h"

#include "screens/issue_link_screen/issue_link_state.h"

#include <algorithm>

namespace issue_link {

QList<model::IssueLinkType> linkTypeEntries(const QList<model::IssueLinkType> &types)
{
    QList<model::IssueLinkType> entries;
    for (const model::IssueLinkType &type : types) {
        model::IssueLinkType inward = type;
        inward.outward.reset();
        entries << inward;
        // A type worded "relates to" both ways stops here with one entry, while "is blocked by"
        // and "blocks" give two.
        if (type.inward == type.outward)
            continue;
        model::IssueLinkType outward = type;
        outward.inward.reset();
        entries << outward;
    }
    return entries;
}

QString entryText(const model::IssueLinkType &entry)
{
    return entry.inward ? *entry.inward : entry.outward.value_or(QString());
}

std::optional<model::IssueLinkType> selectedEntry(const QList<model::IssueLinkType> &entries)
{
    for (const model::IssueLinkType &entry : entries) {
        if (entry.isSelected.value_or(false))
            return entry;
    }
    return std::nullopt;
}

QList<model::IssueLinkType> withSelected(QList<model::IssueLinkType> entries, const model::IssueLinkType &entry)
{
    // Every mark is rewritten, so the former selection is cleared in the same pass. When no entry
    // equals the given one, nothing stays selected.
    for (model::IssueLinkType &each : entries)
        each.isSelected = each == entry;
    return entries;
}

bool sameEntries(const QList<model::IssueLinkType> &a, const QList<model::IssueLinkType> &b)
{
    // With both ends given, std::equal also finds lists of different length unequal. An unset mark
    // counts as not selected.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x == y && x.isSelected.value_or(false) == y.isSelected.value_or(false);
    });
}

bool sameTickets(const QList<model::IssuePickerTicket> &a, const QList<model::IssuePickerTicket> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x == y && x.isSelected == y.isSelected && x.isUploadedSuccessfully == y.isUploadedSuccessfully;
    });
}

} // namespace issue_link

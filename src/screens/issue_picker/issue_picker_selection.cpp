/*
 * Derives new pickers and lists from given ones without changing the caller's values. Ticket
 * equality leaves the marks out, so a ticket is found again whatever its mark, and the comparison
 * of whole pickers has to look at the marks separately.
 */
#include "screens/issue_picker/issue_picker_selection.h"

#include "screens/issue_picker/issue_picker_state.h"

#include <algorithm>

namespace issue_picker {

model::IssuePicker carrySelections(model::IssuePicker fresh, const model::IssuePicker &current)
{
    // The fresh answer sets which tickets appear and in what order. If it lists A and B while the
    // current picker holds B, picked, and C, the result is A and B, picked; C drops out.
    for (model::IssuePickerSection &section : fresh.sections) {
        for (const model::IssuePickerSection &old : current.sections) {
            if (!(old == section))
                continue;
            for (model::IssuePickerTicket &ticket : section.issues) {
                for (const model::IssuePickerTicket &kept : old.issues) {
                    if (kept == ticket)
                        ticket = kept;
                }
            }
        }
    }
    return fresh;
}

model::IssuePicker toggled(const model::IssuePicker &picker, const model::IssuePickerTicket &ticket)
{
    for (const model::IssuePickerSection &section : picker.sections) {
        const qsizetype at = section.issues.indexOf(ticket);
        if (at < 0)
            continue;
        model::IssuePickerSection changed = section;
        // The new mark comes from the ticket passed in, not from the listed one: passing it
        // unselected selects it, even if the listed copy was selected already.
        changed.issues[at] = ticket.copyWith(!ticket.isSelected, std::nullopt);
        return picker.copyWith(changed);
    }
    return picker;
}

QList<model::IssuePickerTicket> selectedTickets(const model::IssuePicker &picker)
{
    QList<model::IssuePickerTicket> selected;
    for (const model::IssuePickerSection &section : picker.sections) {
        for (const model::IssuePickerTicket &ticket : section.issues) {
            if (ticket.isSelected)
                selected << ticket;
        }
    }
    return selected;
}

bool samePicker(const model::IssuePicker &a, const model::IssuePicker &b)
{
    const auto sameTicket = [](const model::IssuePickerTicket &x, const model::IssuePickerTicket &y) {
        return x == y && x.isSelected == y.isSelected && x.isUploadedSuccessfully == y.isUploadedSuccessfully;
    };
    const auto sameSection = [&](const model::IssuePickerSection &x, const model::IssuePickerSection &y) {
        // Section equality goes by id, so the label, the sub text and each ticket are compared
        // here; otherwise a toggled ticket would leave two pickers looking the same.
        return x.id == y.id && x.label == y.label && x.sub == y.sub
               && std::equal(x.issues.begin(), x.issues.end(), y.issues.begin(), y.issues.end(), sameTicket);
    };
    return std::equal(a.sections.begin(), a.sections.end(), b.sections.begin(), b.sections.end(), sameSection);
}

} // namespace issue_picker

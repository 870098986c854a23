#pragma once

#include "model/issue_picker/issue_picker.h"

#include <QList>

/// The selection rules of the issue picker, on values.
namespace issue_picker {

/// The fresh answer with each ticket that the current picker also lists in
/// the same section (by id) taken from the current one, selection and all.
model::IssuePicker carrySelections(model::IssuePicker fresh, const model::IssuePicker &current);

/// The picker with the first listing of `ticket` (in the first section that
/// holds it) replaced by `ticket` with its selection turned over; unchanged
/// when no section holds it.
model::IssuePicker toggled(const model::IssuePicker &picker, const model::IssuePickerTicket &ticket);

/// The selected tickets, section by section, in list order.
QList<model::IssuePickerTicket> selectedTickets(const model::IssuePicker &picker);

} // namespace issue_picker

/*
 * Reads one offered issue and makes copies with changed marks; the marks never come from the JSON.
 */
#include "model/issue_picker/issue_picker_ticket.h"

#include "model/json_reader.h"

namespace model {

IssuePickerTicket IssuePickerTicket::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssuePickerTicket");
    IssuePickerTicket ticket;
    ticket.key = r.text("key");
    ticket.keyHtml = r.text("keyHtml");
    ticket.img = r.text("img");
    ticket.summary = r.text("summary");
    ticket.summaryText = r.text("summaryText");
    return ticket;
}

// An empty argument keeps its mark: copyWith(true, std::nullopt) selects the ticket and leaves the
// link outcome alone. An outcome can be changed this way but not emptied.
IssuePickerTicket IssuePickerTicket::copyWith(std::optional<bool> selected, std::optional<bool> uploaded) const
{
    IssuePickerTicket copy = *this;
    if (selected)
        copy.isSelected = *selected;
    if (uploaded)
        copy.isUploadedSuccessfully = uploaded;
    return copy;
}

} // namespace model

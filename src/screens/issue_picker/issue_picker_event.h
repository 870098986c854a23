#pragma once

#include "model/issue_picker/issue_picker_ticket.h"

#include <QString>

#include <variant>

/// Loads the issues that can be linked to the issue; `resetSelection` drops
/// what was picked before instead of carrying it into the new answer.
struct LoadIssuePicker
{
    QString issueKey;
    QString query;
    bool resetSelection = false;
    bool operator==(const LoadIssuePicker &) const = default;
};

/// The sheet's search text changed; only the last change of a burst loads.
struct IssuePickerSearchChanged
{
    QString issueKey;
    QString query;
    bool operator==(const IssuePickerSearchChanged &) const = default;
};

/// Turns the ticket's selection over, from the ticket's own mark.
struct SelectUnSelectTicket
{
    model::IssuePickerTicket ticket;
    bool operator==(const SelectUnSelectTicket &other) const
    {
        return ticket == other.ticket && ticket.isSelected == other.ticket.isSelected;
    }
};

using IssuePickerEvent = std::variant<IssuePickerSearchChanged, LoadIssuePicker, SelectUnSelectTicket>;

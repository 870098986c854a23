#pragma once

#include "model/issue_picker/issue_picker_ticket.h"

#include <QList>

namespace model {

/// One group of the issue picker's answer (history, current search).
struct IssuePickerSection
{
    OptString label;
    OptString sub;
    OptString id;
    QList<IssuePickerTicket> issues;

    static IssuePickerSection fromJson(const boost::json::value &json);
    /// Sections are the same section when their ids are equal.
    bool operator==(const IssuePickerSection &other) const { return id == other.id; }
};

} // namespace model

#pragma once

#include "model/issue_link_type.h"
#include "model/issue_picker/issue_picker_ticket.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace issue_link {
/// Entries and tickets compare with their marks, which their own equality leaves out.
bool sameEntries(const QList<model::IssueLinkType> &a, const QList<model::IssueLinkType> &b);
bool sameTickets(const QList<model::IssuePickerTicket> &a, const QList<model::IssuePickerTicket> &b);
} // namespace issue_link

struct IssueLinkInitial
{
    bool operator==(const IssueLinkInitial &) const = default;
};

struct IssueLinkLoaded
{
    QList<model::IssueLinkType> entries;
    QList<model::IssuePickerTicket> picked;
    /// "fillAllRequiredField", "success" or "partlyLinked", shown once as an alert.
    std::optional<QString> message;
    /// The link requests are running.
    bool linking = false;
    bool operator==(const IssueLinkLoaded &other) const
    {
        return issue_link::sameEntries(entries, other.entries) && issue_link::sameTickets(picked, other.picked)
               && message == other.message && linking == other.linking;
    }
};

using IssueLinkState = std::variant<IssueLinkInitial, IssueLinkLoaded>;

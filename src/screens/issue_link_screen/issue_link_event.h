#pragma once

#include "model/issue_link_type.h"
#include "model/issue_picker/issue_picker_ticket.h"

#include <QList>
#include <QString>

#include <memory>
#include <variant>

class MarkdownFieldModel;

/// Loads the site's link types for this issue and forgets what was picked.
struct LoadIssueLink
{
    QString issueKey;
    bool operator==(const LoadIssueLink &) const = default;
};

struct SelectIssueLinkType
{
    model::IssueLinkType entry;
    bool operator==(const SelectIssueLinkType &) const = default;
};

/// The issues the picker returned, in place of the picked ones.
struct SelectIssues
{
    QList<model::IssuePickerTicket> tickets;
    bool operator==(const SelectIssues &) const = default;
};

struct RemoveIssue
{
    model::IssuePickerTicket ticket;
    bool operator==(const RemoveIssue &) const = default;
};

/// Links every picked issue by the selected type, then adds the comment field's text.
struct LinkIssue
{
    std::shared_ptr<const MarkdownFieldModel> comment;
    bool operator==(const LinkIssue &) const = default;
};

using IssueLinkEvent = std::variant<LoadIssueLink, SelectIssueLinkType, SelectIssues, RemoveIssue, LinkIssue>;

#pragma once

#include "local_data/preferences/preference_records.h"
#include "model/instance_field.h"
#include "model/issue.h"
#include "model/queue/queue_category.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

struct IssuesInitial
{
    bool operator==(const IssuesInitial &) const = default;
};

/// The shown list. Issues compare as records: a changed issue is a new record.
struct IssuesLoaded
{
    QList<model::IssuePtr> issues;
    model::IssuePtr selectedIssue;
    /// A translation key or plain text, shown once.
    std::optional<QString> message;
    QList<model::QueueCategory> queueCategories;
    /// The issue an action has just started on.
    model::IssuePtr updatingIssue;
    bool isCreatingFilter = false;
    stored::IssueListViewEnum viewType = stored::IssueListViewEnum::roomy;
    std::optional<QString> jql;
    bool hasMore = true;
    /// The server's count of matching issues (Data Center only).
    std::optional<qint64> total;
    /// The selected issue changed and a details pane beside the list reloads it.
    bool refreshSelectedIssue = false;
    QList<model::InstanceField> instanceFields;
    /// Marks the first of two states around a change inside instanceFields.
    bool fieldsChanged = false;

    bool operator==(const IssuesLoaded &other) const;
};

/// A sort, search or clearing under way over the list still shown.
struct IssuesListLoading : IssuesLoaded
{
    /// The list part of a loaded state; the one-shot members at their defaults.
    static IssuesListLoading fromLoaded(const IssuesLoaded &loaded);
    bool operator==(const IssuesListLoading &other) const { return IssuesLoaded::operator==(other); }
};

struct IssuesError
{
    std::optional<QString> message;
    bool operator==(const IssuesError &) const = default;
};

using IssuesState = std::variant<IssuesInitial, IssuesLoaded, IssuesListLoading, IssuesError>;

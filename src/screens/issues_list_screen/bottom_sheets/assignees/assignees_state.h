#pragma once

#include "model/jira_user.h"

#include <QList>
#include <QString>

#include <variant>

struct AssigneesInitial
{
    bool operator==(const AssigneesInitial &) const = default;
};

struct AssigneesLoading
{
    QString issueKey;
    bool operator==(const AssigneesLoading &) const = default;
};

/// The users to show for the issue, "Unassigned" first for a list without search text.
struct AssigneesLoaded
{
    QString issueKey;
    QList<model::JiraUser> users;
    /// Counts each answer, so that the same list after another request still reaches the view.
    quint64 answer = 0;
    bool operator==(const AssigneesLoaded &) const = default;
};

using AssigneesState = std::variant<AssigneesInitial, AssigneesLoading, AssigneesLoaded>;

#pragma once

#include <QString>

#include <optional>
#include <variant>

/// Asks for the users the issue can be assigned to; no search text when the picker opens.
struct GetAssignees
{
    QString issueKey;
    QString projectKey;
    std::optional<QString> search;
    bool operator==(const GetAssignees &) const = default;
};

using AssigneesEvent = std::variant<GetAssignees>;

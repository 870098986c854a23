#pragma once

#include <QString>

#include <variant>

namespace comments {

/// The users to offer for the word typed after "@".
struct RequestAllUsers
{
    QString issueKey;
    /// As typed, possibly empty.
    QString query;
    /// The description editor of a form, which searches the chosen project's users; the
    /// comment composers search the users who may see the issue.
    bool isFieldEditor = false;
    QString projectKey;
};

using AssigneeEvent = std::variant<RequestAllUsers>;

} // namespace comments

#pragma once

#include <QString>

#include <variant>

namespace comments {

/// The roles of the issue's project.
struct RequestVisibilty
{
    QString issueKey;
};

using VisibilityEvent = std::variant<RequestVisibilty>;

} // namespace comments

#pragma once

#include <QString>

#include <variant>

namespace comments {

/// The canned responses of the issue's project whose title holds the query, with the issue's
/// values for their placeholders.
struct RequestCannedResponse
{
    QString issueKey;
    QString query;
};

using CannedEvent = std::variant<RequestCannedResponse>;

} // namespace comments

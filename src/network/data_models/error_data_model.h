#pragma once

#include <QString>

#include <boost/json/fwd.hpp>

/// The error side of a typed request: a status code (500 when nothing better
/// is known) and a message (may be empty).
struct ErrorDataModel
{
    int statusCode = 500;
    QString message;

    /// Reads a Jira error body: "statusCode" (500 when absent; the HTTP status
    /// is not used) and as the message the first of "errorMessages" followed by
    /// the message of each field in "errors", joined by ", "; without either,
    /// "message", else empty. Throws std::runtime_error when the body is not an
    /// object or a value has the wrong type.
    static ErrorDataModel fromJson(const boost::json::value &body);

    bool operator==(const ErrorDataModel &) const = default;
};

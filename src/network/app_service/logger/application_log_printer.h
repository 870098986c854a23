#pragma once

#include "network/app_service/active_account.h"
#include "network/app_service/api_response.h"
#include "network/app_service/logger/log_level.h"

#include <QDateTime>
#include <QString>

#include <boost/json/value.hpp>

#include <optional>

/// Builds the text of one request-log record. Secrets in the endpoint, the
/// payload and the response are hidden before anything is written.
class ApplicationLogPrinter
{
public:
    QString functionName;
    QString endpoint;
    int statusCode = 0;
    /// The payload; none is written as the empty text.
    std::optional<boost::json::value> payload;
    std::optional<ApiResponse> response;

    /// The record for an event of the level at the given local time, with the
    /// level label in front of its first line.
    QString log(LogLevel level, const QDateTime &now, const std::optional<ApiAccount> &account) const;

    /// Local time as "yyyy-MM-ddTHH:mm:ss.mmm" (microseconds are never kept).
    static QString isoTimestamp(const QDateTime &time);
    /// True for the statuses whose records carry the response.
    static bool carriesResponse(int statusCode);
};

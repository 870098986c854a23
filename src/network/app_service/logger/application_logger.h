#pragma once

#include "network/app_service/active_account.h"
#include "network/app_service/api_response.h"
#include "network/app_service/logger/application_log_printer.h"
#include "network/app_service/logger/log_level.h"

#include <QString>

#include <boost/json/value.hpp>

#include <optional>

/// A logger for one record: the filter lets every level through, the printer
/// builds the record, the file output appends it.
class ApplicationLogger
{
public:
    static ApplicationLogger getLogger(const QString &functionName, const QString &endpoint,
                                       std::optional<boost::json::value> payload, int statusCode,
                                       std::optional<ApiResponse> response = std::nullopt);

    /// The record names this account instead of the one active when the logger was made.
    ApplicationLogger &forAccount(std::optional<ApiAccount> account);

    /// Writes the record at the level; the message itself is not written.
    void log(LogLevel level, const QString &message = {}) const;
    void info(const QString &message = {}) const { log(LogLevel::info, message); }
    void error(const QString &message = {}) const { log(LogLevel::error, message); }

    const ApplicationLogPrinter &printer() const { return m_printer; }

private:
    ApplicationLogPrinter m_printer;
    std::optional<ApiAccount> m_account;
};

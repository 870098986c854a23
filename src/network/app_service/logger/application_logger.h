#pragma once

#include "network/app_service/active_account.h"
#include "network/app_service/api_response.h"
#include "network/app_service/logger/application_log_printer.h"
#include "network/app_service/logger/log_level.h"

#include <QString>

#include <boost/json/value.hpp>

#include <optional>

class FileOutput;

/// A logger for one record: the filter lets every level through, the printer
/// builds the record, the file output appends it.
class ApplicationLogger
{
public:
    /// A logger writing to `output`, which must outlive it; the record names `account`.
    static ApplicationLogger getLogger(const FileOutput &output, std::optional<ApiAccount> account,
                                       const QString &functionName, const QString &endpoint,
                                       std::optional<boost::json::value> payload, int statusCode,
                                       std::optional<ApiResponse> response = std::nullopt);

    /// Writes the record at the level; the message itself is not written.
    void log(LogLevel level, const QString &message = {}) const;
    void info(const QString &message = {}) const { log(LogLevel::info, message); }
    void error(const QString &message = {}) const { log(LogLevel::error, message); }

    const ApplicationLogPrinter &printer() const { return m_printer; }

private:
    explicit ApplicationLogger(const FileOutput &output) : m_output(&output) {}

    const FileOutput *m_output;
    ApplicationLogPrinter m_printer;
    std::optional<ApiAccount> m_account;
};

/*
 * Gathers the facts of one request into a printer and hands the finished record to a file output.
 * The factory only stores the values, so creating a logger costs no formatting; log() does that
 * work once the filter and the output both agree.
 */
#include "network/app_service/logger/application_logger.h"

#include "network/app_service/logger/custom_log_filter.h"
#include "network/app_service/logger/file_output.h"

ApplicationLogger ApplicationLogger::getLogger(const FileOutput &output, std::optional<ApiAccount> account,
                                               const QString &functionName, const QString &endpoint,
                                               std::optional<boost::json::value> payload, int statusCode,
                                               std::optional<ApiResponse> response)
{
    ApplicationLogger logger(output);
    logger.m_printer.functionName = functionName;
    logger.m_printer.endpoint = endpoint;
    logger.m_printer.payload = std::move(payload);
    logger.m_printer.statusCode = statusCode;
    logger.m_printer.response = std::move(response);
    logger.m_account = std::move(account);
    return logger;
}

void ApplicationLogger::log(LogLevel level, const QString &) const
{
    // A record nobody writes is not made: each answer is logged, and making one costs its request
    // more than its parse.
    if (!CustomLogFilter::shouldLog(level) || !m_output->writes())
        return;
    // The record's time is read here, when it is written, and comes from the same clock that
    // measures the file's age.
    m_output->output(m_printer.log(level, m_output->settings().now(), m_account));
}

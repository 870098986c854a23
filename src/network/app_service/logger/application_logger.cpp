#include "network/app_service/logger/application_logger.h"

#include "network/app_service/active_account.h"
#include "network/app_service/logger/custom_log_filter.h"
#include "network/app_service/logger/file_output.h"

ApplicationLogger ApplicationLogger::getLogger(const QString &functionName, const QString &endpoint,
                                               std::optional<boost::json::value> payload, int statusCode,
                                               std::optional<ApiResponse> response)
{
    ApplicationLogger logger;
    logger.m_printer.functionName = functionName;
    logger.m_printer.endpoint = endpoint;
    logger.m_printer.payload = std::move(payload);
    logger.m_printer.statusCode = statusCode;
    logger.m_printer.response = std::move(response);
    logger.m_account = ActiveAccount::current();
    return logger;
}

ApplicationLogger &ApplicationLogger::forAccount(std::optional<ApiAccount> account)
{
    m_account = std::move(account);
    return *this;
}

void ApplicationLogger::log(LogLevel level, const QString &) const
{
    if (!CustomLogFilter::shouldLog(level))
        return;
    FileOutput().output(m_printer.log(level, FileOutput::settings().now(), m_account));
}

/*
 * Prints the request, answer and failure lines of a client to Qt's debug output. Each event builds
 * its line in a static function that hides secret query values by their names, then masks the
 * account's known secret values, and streams the result unquoted. The work is done only while the
 * default logging category has debug output on.
 */
#include "network/app_service/interceptors/api_service_logging_interceptor.h"

#include "network/app_service/logger/log_redaction.h"

#include <QDebug>
#include <QLoggingCategory>

namespace {
// qDebug() makes its text before the logging rules drop it; a line nobody prints is not made.
bool printed()
{
    // The default category is the one plain qDebug() writes under, so this check and the output
    // agree.
    const QLoggingCategory *category = QLoggingCategory::defaultCategory();
    return category && category->isDebugEnabled();
}
} // namespace

void ApiServiceLoggingInterceptor::onRequest(const QString &method, const QString &path)
{
    if (printed())
        qDebug().noquote() << LogRedaction::masked(requestLine(method, path), m_secrets);
}

void ApiServiceLoggingInterceptor::onResponse(int statusCode, const QString &path)
{
    if (printed())
        qDebug().noquote() << LogRedaction::masked(responseLine(statusCode, path), m_secrets);
}

void ApiServiceLoggingInterceptor::onError(std::optional<int> statusCode, const QString &path)
{
    if (printed())
        qDebug().noquote() << LogRedaction::masked(errorLine(statusCode, path), m_secrets);
}

QString ApiServiceLoggingInterceptor::requestLine(const QString &method, const QString &path)
{
    return QStringLiteral("REQUEST[%1] => PATH: %2").arg(method, LogRedaction::url(path));
}

QString ApiServiceLoggingInterceptor::responseLine(int statusCode, const QString &path)
{
    // The URL goes in last: its percent escapes, such as %20, would be taken for place markers by
    // a later arg().
    return QStringLiteral("RESPONSE[%1] => PATH: %2").arg(statusCode).arg(LogRedaction::url(path));
}

QString ApiServiceLoggingInterceptor::errorLine(std::optional<int> statusCode, const QString &path)
{
    // No status prints as "null". Both texts go into one arg() call, which does not search
    // inserted text for markers.
    return QStringLiteral("ERROR[%1] => PATH: %2")
        .arg(statusCode ? QString::number(*statusCode) : QStringLiteral("null"), LogRedaction::url(path));
}

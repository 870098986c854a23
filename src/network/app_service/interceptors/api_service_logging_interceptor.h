#pragma once

#include "network/app_service/interceptors/api_interceptor.h"

#include <QStringList>

/// Writes one debug-console line per request, answer and failure. The path is
/// the URL as the caller gave it, with secret query values and the account's
/// own secret values hidden.
class ApiServiceLoggingInterceptor : public ApiInterceptor
{
public:
    explicit ApiServiceLoggingInterceptor(QStringList secrets = {}) : m_secrets(std::move(secrets)) {}

    void onRequest(const QString &method, const QString &path) override;
    void onResponse(int statusCode, const QString &path) override;
    void onError(std::optional<int> statusCode, const QString &path) override;

    static QString requestLine(const QString &method, const QString &path);
    static QString responseLine(int statusCode, const QString &path);
    static QString errorLine(std::optional<int> statusCode, const QString &path);

private:
    QStringList m_secrets;
};

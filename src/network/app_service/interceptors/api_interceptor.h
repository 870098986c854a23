#pragma once

#include <QString>

#include <optional>

/// Watches the requests of a client: called on each request, answer and
/// failure. Interceptors see no headers and change nothing.
class ApiInterceptor
{
public:
    virtual ~ApiInterceptor() = default;
    virtual void onRequest(const QString &method, const QString &path) = 0;
    virtual void onResponse(int statusCode, const QString &path) = 0;
    virtual void onError(std::optional<int> statusCode, const QString &path) = 0;
};

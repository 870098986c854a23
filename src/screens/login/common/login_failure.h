#pragma once

#include <QString>

#include <exception>

/// What a failed login-time call tells: the HTTP status of the failed answer
/// (0 when no answer came) and the failure's text.
struct LoginFailure
{
    int statusCode = 0;
    QString text;

    static LoginFailure of(std::exception_ptr error);
};

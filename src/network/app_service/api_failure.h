#pragma once

#include "network/app_service/api_response.h"

#include <QString>
#include <QStringList>

#include <optional>

/// What an error callback receives: a failed answer handed over by the
/// status-code policy, a transport failure (with or without an answer), or an
/// error thrown on the success path.
struct ApiFailure
{
    enum class Kind { Response, Transport, Thrown };

    Kind kind = Kind::Transport;
    /// The answer, for Kind::Response and for transport failures that carry one.
    std::optional<ApiResponse> response;
    /// Readable cause. Transport failures start with "SocketException" (no
    /// connection, time-out, refused) or "HandshakeException" (TLS), so that
    /// callers can tell them from a server's answer.
    QString description;
    /// The credentials the request carried (see LogRedaction::secretsOfHeaders):
    /// a server may echo them in its answer, and no console line may show them.
    QStringList secrets;

    /// The failure's text form: the description, or for a handed-over answer
    /// its status and body.
    QString text() const;

    static ApiFailure fromResponse(ApiResponse response);
    static ApiFailure thrown(QString description);
};

/// Thrown by the status-code policy and by the error-callback shapes; carries
/// the text the caller sees as the failure.
class ApiException : public std::exception
{
public:
    explicit ApiException(QString text);
    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

/// Thrown by the rethrow shape: the failure exactly as the error callback got it.
class ApiFailureException : public std::exception
{
public:
    explicit ApiFailureException(ApiFailure failure);
    const ApiFailure &failure() const { return m_failure; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    ApiFailure m_failure;
    QByteArray m_utf8;
};

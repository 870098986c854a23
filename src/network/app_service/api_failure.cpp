#include "network/app_service/api_failure.h"

QString ApiFailure::text() const
{
    if (kind == Kind::Response && response) {
        return QStringLiteral("Response(statusCode: %1, body: %2)")
            .arg(response->statusCode.value_or(0))
            .arg(response->bodyText());
    }
    return description;
}

ApiFailure ApiFailure::fromResponse(ApiResponse response)
{
    ApiFailure failure;
    failure.kind = Kind::Response;
    failure.description = QStringLiteral("The server answered with status %1").arg(response.statusCode.value_or(0));
    failure.response = std::move(response);
    return failure;
}

ApiFailure ApiFailure::thrown(QString description)
{
    ApiFailure failure;
    failure.kind = Kind::Thrown;
    failure.description = std::move(description);
    return failure;
}

ApiException::ApiException(QString text)
    : m_text(std::move(text))
    , m_utf8(m_text.toUtf8())
{
}

ApiFailureException::ApiFailureException(ApiFailure failure)
    : m_failure(std::move(failure))
    , m_utf8(m_failure.text().toUtf8())
{
}

/*
 * Turns a failed call into a text and throws it as ApiException, or passes the failure on whole
 * inside ApiFailureException.
 */
#include "network/extensions/error_callbacks.h"

#include "network/common/site_helpers.h"

QString ErrorCallbacks::commonErrorText(const ApiFailure &failure)
{
    return SiteHelpers::checkApiError(failure.text(), failure.secrets);
}

QString ErrorCallbacks::builtText(const ApiFailure &failure)
{
    // A transport failure may still carry an answer, whose body then wins over the description.
    if (failure.kind == ApiFailure::Kind::Transport)
        return failure.response ? failure.response->bodyText() : failure.description;
    return QStringLiteral("Error ") + failure.text();
}

void ErrorCallbacks::throwCommonError(const ApiFailure &failure)
{
    throw ApiException(commonErrorText(failure));
}

void ErrorCallbacks::throwBuiltText(const ApiFailure &failure)
{
    throw ApiException(builtText(failure));
}

void ErrorCallbacks::rethrow(const ApiFailure &failure)
{
    throw ApiFailureException(failure);
}

#pragma once

#include "network/app_service/api_failure.h"

#include <QString>

#include <functional>
#include <optional>

/// The five shapes of the REST families' error callbacks.
class ErrorCallbacks
{
public:
    /// Throws the common error text ("Connection Error", "Error, Unauthorized
    /// client", "Error, Bad request" or "Error, Try Again").
    [[noreturn]] static void throwCommonError(const ApiFailure &failure);
    /// Throws a built text: a transport failure's answer body, else its
    /// description; for anything else "Error " followed by its text.
    [[noreturn]] static void throwBuiltText(const ApiFailure &failure);
    /// Rethrows what was received.
    [[noreturn]] static void rethrow(const ApiFailure &failure);

    /// The common error text of a failure.
    static QString commonErrorText(const ApiFailure &failure);
    static QString builtText(const ApiFailure &failure);

    /// Shapes as callbacks of any result type.
    template<typename R>
    static std::function<R(const ApiFailure &)> commonError()
    {
        return [](const ApiFailure &failure) -> R { throwCommonError(failure); };
    }
    template<typename R>
    static std::function<R(const ApiFailure &)> builtTextError()
    {
        return [](const ApiFailure &failure) -> R { throwBuiltText(failure); };
    }
    template<typename R>
    static std::function<R(const ApiFailure &)> rethrowing()
    {
        return [](const ApiFailure &failure) -> R { rethrow(failure); };
    }
    /// Returns the answer itself, for callers that look at it.
    template<typename R>
    static std::function<R(const ApiFailure &)> returningResponse()
    {
        return [](const ApiFailure &failure) -> R { return R(failure.response); };
    }
    /// Returns no value.
    template<typename R>
    static std::function<R(const ApiFailure &)> returningNothing()
    {
        return [](const ApiFailure &) -> R { return R{}; };
    }
};

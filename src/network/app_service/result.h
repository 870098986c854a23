#pragma once

#include "network/data_models/error_data_model.h"

#include <optional>
#include <utility>

/// The outcome of a typed request: either an ErrorDataModel or the value.
/// Held as two optionals, one of them set, rather than a std::variant: every
/// request type instantiates its own Result, and a variant's copy, move and
/// destruction (visited through generated tables) cost several times more to
/// compile than an optional's. Reading the side a result does not hold throws.
template<typename T>
class Result
{
public:
    Result(ErrorDataModel error)
        : m_error(std::move(error))
    {
    }
    Result(T value)
        : m_value(std::move(value))
    {
    }

    bool isError() const { return m_error.has_value(); }
    bool hasValue() const { return m_value.has_value(); }
    const ErrorDataModel &error() const { return m_error.value(); }
    const T &value() const { return m_value.value(); }
    T &value() { return m_value.value(); }

private:
    std::optional<ErrorDataModel> m_error;
    std::optional<T> m_value;
};

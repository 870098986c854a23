#pragma once

#include "network/data_models/error_data_model.h"

#include <utility>
#include <variant>

/// The outcome of a typed request: either an ErrorDataModel or the value.
template<typename T>
class Result
{
public:
    Result(ErrorDataModel error)
        : m_data(std::move(error))
    {
    }
    Result(T value)
        : m_data(std::in_place_index<1>, std::move(value))
    {
    }

    bool isError() const { return m_data.index() == 0; }
    bool hasValue() const { return m_data.index() == 1; }
    const ErrorDataModel &error() const { return std::get<0>(m_data); }
    const T &value() const { return std::get<1>(m_data); }
    T &value() { return std::get<1>(m_data); }

private:
    std::variant<ErrorDataModel, T> m_data;
};

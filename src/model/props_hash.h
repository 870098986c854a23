#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace model {

/// Hash of one equality field; an empty field hashes apart from any value.
template <class T>
std::size_t propHash(const std::optional<T> &value, std::size_t seed)
{
    using ::qHash;
    return value ? qHash(*value, seed) : qHash(0x9e3779b9u, seed);
}

template <class T>
std::size_t propHash(const T &value, std::size_t seed)
{
    using ::qHash;
    return qHash(value, seed);
}

/// The hash of a value-equal record, derived from its equality fields in order.
template <class... Props>
std::size_t propsHash(std::size_t seed, const Props &...props)
{
    ((seed = propHash(props, seed) * 31u + 17u), ...);
    return seed;
}

} // namespace model

#pragma once

#include "model/json_reader.h"

#include <QDateTime>

#include <optional>

// Readings for the records that tolerate mistyped members: a member of the wrong JSON kind leaves
// the field empty instead of failing the whole record.
namespace model {

/// The nested record under `key` when it holds an object; anything else gives no record.
template <class T>
std::optional<T> objectRecord(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value || !value->is_object())
        return std::nullopt;
    return T::fromJson(*value);
}

/// The records of the array under `key`, read from its object elements only (others are skipped);
/// no list when the key does not hold an array.
template <class T>
std::optional<QList<T>> objectElements(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value || !value->is_array())
        return std::nullopt;
    QList<T> result;
    result.reserve(qsizetype(value->get_array().size()));
    for (const boost::json::value &element : value->get_array()) {
        if (element.is_object())
            result.append(T::fromJson(element));
    }
    return result;
}

/// Any number's whole part; `strict` makes a value that is not a number fail the reading,
/// otherwise it gives no number.
OptInt truncatedNumber(const JsonReader &r, std::string_view key, bool strict);

/// An id that Data Center writes as a whole number and Cloud as a text of digits; anything else
/// fails the reading.
OptInt numberOrDigits(const JsonReader &r, std::string_view key);

/// An ISO 8601 date and time from a non-empty text; none for anything else.
std::optional<QDateTime> lenientDate(const boost::json::value *value);

} // namespace model

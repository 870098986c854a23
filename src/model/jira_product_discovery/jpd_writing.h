#pragma once

#include "model/json_reader.h"
#include "model/json_types.h"
#include "model/json_writer.h"

#include <boost/json/object.hpp>

#include <optional>

/// How product-discovery records read and write their members: nested records must be objects,
/// raw values are kept as received; scalars and raw values are always written (empty as null),
/// nested records and lists only when present.
namespace model::jpd_writing {

/// The nested record under the key, when it holds one; anything but an object fails.
template <class T>
std::optional<T> recordOf(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        r.fail(key, "an object");
    return T::fromJson(*value);
}

/// The value under the key as received; null when absent.
inline boost::json::value raw(const JsonReader &r, std::string_view key)
{
    return r.anyValue(key);
}

class Writer
{
public:
    Writer &text(std::string_view key, const OptString &value)
    {
        m_object[key] = JsonWriter::toValue(value);
        return *this;
    }
    Writer &integer(std::string_view key, const OptInt &value)
    {
        m_object[key] = value ? boost::json::value(*value) : boost::json::value();
        return *this;
    }
    Writer &flag(std::string_view key, const OptBool &value)
    {
        m_object[key] = value ? boost::json::value(*value) : boost::json::value();
        return *this;
    }
    Writer &raw(std::string_view key, const boost::json::value &value)
    {
        m_object[key] = value;
        return *this;
    }
    template <class T>
    Writer &record(std::string_view key, const std::optional<T> &value)
    {
        if (value)
            m_object[key] = value->toJson();
        return *this;
    }
    template <class T>
    Writer &list(std::string_view key, const std::optional<QList<T>> &values)
    {
        if (values)
            m_object[key] = JsonWriter::array(*values);
        return *this;
    }
    boost::json::object take() { return std::move(m_object); }

private:
    boost::json::object m_object;
};

} // namespace model::jpd_writing

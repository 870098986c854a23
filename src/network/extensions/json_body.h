#pragma once

#include <QString>

#include <boost/json/value.hpp>

#include <string_view>

/// Small readers the families use on answer bodies of any shape.
class JsonBody
{
public:
    /// The member of an object, or nullptr when the value is no object or lacks it.
    static const boost::json::value *member(const boost::json::value &value, std::string_view key);
    /// A JSON text as QString; other values in their JSON form.
    static QString text(const boost::json::value &value);
    /// The array under the key, or an empty array.
    static boost::json::array array(const boost::json::value &value, std::string_view key);
    static boost::json::value string(const QString &text);
};

#include <optional>
#include <variant>

/// The empty success value of typed calls that parse nothing.
using Nothing = std::monostate;

/// A text or null.
boost::json::value jsonText(const std::optional<QString> &text);
/// The parser of typed calls whose answer carries nothing the caller needs.
Nothing ignoreBody(const boost::json::value &);

#pragma once

#include <boost/json/value.hpp>

#include <QString>

#include <initializer_list>
#include <optional>
#include <string_view>

/// Lenient reads of a field's JSON value for its view: a missing key, or a value of
/// another kind, reads as absent, never as a failure.
namespace field_json {

/// The value under the keys, one object level per key; null when any step is missing.
const boost::json::value &at(const boost::json::value &value, std::initializer_list<std::string_view> path);
/// A text as it is, a number in its decimal form; empty for anything else.
QString text(const boost::json::value &value, std::initializer_list<std::string_view> path = {});
/// A whole number, also one written as text; none for anything else.
std::optional<qint64> integer(const boost::json::value &value, std::initializer_list<std::string_view> path);
/// The user's "48x48" avatar; the image loader turns it into a PNG request itself.
QString avatarOf(const boost::json::value &user);
bool isEmptyList(const boost::json::value &value);

} // namespace field_json

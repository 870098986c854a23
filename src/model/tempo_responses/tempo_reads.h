#pragma once

#include "model/json_reader.h"

#include <initializer_list>

namespace model::tempo_reads {

/// The first of the keys that holds a value (a key holding null counts as absent).
const boost::json::value *firstOf(const JsonReader &r, std::initializer_list<std::string_view> keys);
OptString firstText(const JsonReader &r, std::initializer_list<std::string_view> keys);
OptInt firstInteger(const JsonReader &r, std::initializer_list<std::string_view> keys);
/// A whole number, or a text holding a decimal integer; any other text fails the read.
OptInt integerOrDigits(const JsonReader &r, std::string_view key);
/// The object under the key; anything else (none included) fails the read.
const boost::json::object &nested(const JsonReader &r, std::string_view key);
/// A copy of the object under the key, or none; a value of another kind fails the read.
std::optional<boost::json::object> object(const JsonReader &r, std::string_view key);
/// The list under the key, or none; a value of another kind fails the read.
std::optional<boost::json::array> array(const JsonReader &r, std::string_view key);

} // namespace model::tempo_reads

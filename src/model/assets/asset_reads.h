#pragma once

#include "model/json_reader.h"

// The loose readings of the Assets list records: servers send the same field as a number on one
// deployment and as its text on the other.
namespace model::assets {

/// A whole number, or the whole number a text holds; anything else gives none.
OptInt looseInteger(const JsonReader &r, std::string_view key);
/// A true/false value; anything else gives none.
OptBool looseBool(const JsonReader &r, std::string_view key);
/// A true/false value, or true exactly when the value's text is "true" in any case; absent gives false.
bool textualFlag(const JsonReader &r, std::string_view key);

} // namespace model::assets

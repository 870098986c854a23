#pragma once

#include "model/json_reader.h"

#include <initializer_list>

// Members a record does not keep but whose value must still have its kind: a value of another kind
// fails the reading of the whole record, an absent or null one is fine.
namespace model {

void requireTexts(const JsonReader &r, std::initializer_list<std::string_view> keys);
void requireFlags(const JsonReader &r, std::initializer_list<std::string_view> keys);
/// Whole numbers, or texts of digits (see numberOrDigits).
void requireNumbers(const JsonReader &r, std::initializer_list<std::string_view> keys);
void requireObjects(const JsonReader &r, std::initializer_list<std::string_view> keys);

} // namespace model

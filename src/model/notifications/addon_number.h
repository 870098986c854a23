#pragma once

#include "model/json_reader.h"

namespace model {

/// The add-on writes its numbers as numbers or as texts holding one. A text
/// that holds no number gives nothing; any other kind of value fails.
OptInt addonNumber(const JsonReader &r, std::string_view key);

} // namespace model

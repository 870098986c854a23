#pragma once

#include "model/json_reader.h"

#include <optional>

namespace model::board_data {

using OptDouble = std::optional<double>;

/// A decimal under `key`; a whole JSON number counts as one.
OptDouble decimal(const JsonReader &r, std::string_view key);
/// A list of whole numbers; absent or null gives an empty list.
QList<qint64> integerList(const JsonReader &r, std::string_view key);
/// The decimal as JSON, null when empty.
boost::json::value toValue(const OptDouble &number);

} // namespace model::board_data

#pragma once

#include <boost/json/value.hpp>

#include <string_view>

namespace model {

/// Parses JSON text into one pooled memory resource: the values are carved from a few large blocks
/// that are released all at once, which makes both parsing and freeing a big answer cheap. Every
/// value holds the pool through a reference-counted storage pointer, so JSON objects that records
/// keep (moved out of the parsed value or copied from it) keep the pool alive, and nothing dangles.
class PooledJson
{
public:
    /// The value of `text`, or null with `error` set when the text is not JSON.
    static boost::json::value parse(std::string_view text, boost::system::error_code &error);
};

} // namespace model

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
    /// Deeper nesting is refused: real answers (rich-text documents included) stay far below it,
    /// and it stops hostile input from exhausting the stack.
    static constexpr int maxDepth = 500;

    /// The value of `text`, or null with `error` set when the text is not JSON or nests deeper
    /// than maxDepth.
    static boost::json::value parse(std::string_view text, boost::system::error_code &error);
};

} // namespace model

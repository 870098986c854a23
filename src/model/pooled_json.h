#pragma once

#include <boost/json/parse_options.hpp>
#include <boost/json/value.hpp>

#include <string_view>

namespace model {

/// Parses JSON text into one pooled memory resource: the values are carved from a few large blocks
/// that are released all at once, which makes both parsing and freeing a big answer cheap. Every
/// value holds the pool through a reference-counted storage pointer, so JSON objects that records
/// keep (moved out of the parsed value or copied from it) keep the pool alive, and nothing dangles.
/// Copy-constructing a pooled value (value, object, array or string) puts the copy in the same pool
/// and so keeps it alive as well; assigning one to an existing value copies into that value's own
/// memory. The count is what makes those copies safe anywhere in the app, which is why the untyped
/// answers that callbacks and screens copy freely use it; typed answers, read by the records alone,
/// use the faster JsonAnswer, whose values do not count their pool.
class PooledJson
{
public:
    /// Deeper nesting is refused: real answers (rich-text documents included) stay far below it,
    /// and it stops hostile input from exhausting the stack.
    static constexpr int maxDepth = 500;

    /// The options of every answer parse: the default ones with maxDepth.
    static boost::json::parse_options options();

    /// The value of `text`, or null with `error` set when the text is not JSON or nests deeper
    /// than maxDepth.
    static boost::json::value parse(std::string_view text, boost::system::error_code &error);
};

} // namespace model

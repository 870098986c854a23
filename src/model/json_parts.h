#pragma once

#include "model/json_reader.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace model {

/// Members that records keep as JSON, for the screens to read.
class JsonParts
{
public:
    /// A copy of the array under `key`; absent or null gives an empty array, another type fails.
    static boost::json::array array(const JsonReader &r, std::string_view key);
    /// A copy of the object under `key`; absent or null gives an empty object, another type fails.
    static boost::json::object object(const JsonReader &r, std::string_view key);
};

} // namespace model

/*
 * Fetches a member through JsonReader, checks its kind and returns an independent copy that a
 * record can keep.
 */
#include "model/json_parts.h"

#include "model/json_answer.h"

namespace model {

boost::json::array JsonParts::array(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return {};
    if (!value->is_array())
        r.fail(key, "an array");
    // ownedCopy leaves the answer's pool; a plain copy would dangle once the answer is freed.
    return ownedCopy(value->get_array());
}

boost::json::object JsonParts::object(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return {};
    if (!value->is_object())
        r.fail(key, "an object");
    return ownedCopy(value->get_object());
}

} // namespace model

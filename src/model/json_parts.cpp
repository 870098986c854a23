#include "model/json_parts.h"

namespace model {

boost::json::array JsonParts::array(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return {};
    if (!value->is_array())
        r.fail(key, "an array");
    return value->get_array();
}

boost::json::object JsonParts::object(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return {};
    if (!value->is_object())
        r.fail(key, "an object");
    return value->get_object();
}

} // namespace model

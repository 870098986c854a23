/*
 * Walks down nested objects, keeping the value just reached and its object form for the next step.
 */
#include "model/list_view/edge_nodes.h"

namespace model {

const boost::json::value *findPath(const JsonReader &r, std::span<const std::string_view> path)
{
    const boost::json::value *value = nullptr;
    const boost::json::object *object = &r.object();
    for (std::string_view step : path) {
        // The kind is checked one step late, so the last value may be of any kind. With path {"a",
        // "b"} and "a" holding 5, the error names "b".
        if (!object)
            r.fail(step, "inside an object");
        value = object->if_contains(step);
        if (!value || value->is_null())
            return nullptr;
        object = value->if_object();
    }
    return value;
}

} // namespace model

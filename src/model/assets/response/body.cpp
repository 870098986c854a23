/*
 * Reads a comment's document, checking its nodes for kind but not for content, and writes them
 * back unchanged.
 */
#include "model/assets/response/body.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

Body Body::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Body");
    Body body;
    body.version = r.integer("version");
    body.type = r.text("type");
    if (const boost::json::value *content = r.find("content")) {
        if (!content->is_array())
            r.fail("content", "a list");
        // All nodes are checked before any is stored: [{}, 3] fails at the second. An empty list
        // passes.
        for (const boost::json::value &node : content->get_array()) {
            if (!node.is_object())
                r.fail("content", "JSON objects");
        }
        body.content = content->get_array();
    }
    return body;
}

boost::json::object Body::toJson() const
{
    JsonWriter w(3);
    w.add("version", version).add("type", type);
    // Tests presence, not length: an empty list is written as [], an absent one drops the key.
    if (content)
        w.add("content", boost::json::value(*content));
    return w.take();
}

} // namespace model::assets::response

/*
 * Reads and writes an avatar: its picture addresses by size, its identifiers and an optional
 * nested media configuration.
 */
#include "model/assets/avatar.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets {

Avatar Avatar::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Avatar");
    // The braces fill the members by position, so a changed order could put one size's address
    // under another without a compile error.
    return {r.asText("workspaceId"), r.asText("url16"),    r.asText("url48"),
            r.asText("url72"),       r.asText("url144"),   r.asText("url288"),
            r.asText("objectId"),    r.record<MediaClientConfig>("mediaClientConfig")};
}

boost::json::object Avatar::toJson() const
{
    JsonWriter w(8);
    w.add("workspaceId", workspaceId)
        .add("url16", url16)
        .add("url48", url48)
        .add("url72", url72)
        .add("url144", url144)
        .add("url288", url288)
        .add("objectId", objectId);
    // The nested record is written only when present.
    if (mediaClientConfig)
        w.add("mediaClientConfig", mediaClientConfig);
    return w.take();
}

} // namespace model::assets

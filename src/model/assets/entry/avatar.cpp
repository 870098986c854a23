/*
 * Maps an avatar's picture addresses, ids and media access to and from JSON, leaving the media
 * part to its own record.
 */
#include "model/assets/entry/avatar.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::entry {

Avatar Avatar::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Avatar");
    Avatar record;
    record.workspaceId = r.text("workspaceId");
    record.url16 = r.text("url16");
    record.url48 = r.text("url48");
    record.url72 = r.text("url72");
    record.url144 = r.text("url144");
    record.url288 = r.text("url288");
    record.objectId = r.text("objectId");
    // Stays unset or is filled as a whole by MediaClientConfig::fromJson; no part of it is kept
    // directly in this record.
    record.mediaClientConfig = r.record<MediaClientConfig>("mediaClientConfig");
    return record;
}

boost::json::object Avatar::toJson() const
{
    // Seven plain keys and the optional media record.
    JsonWriter w(8);
    w.add("workspaceId", workspaceId);
    w.add("url16", url16);
    w.add("url48", url48);
    w.add("url72", url72);
    w.add("url144", url144);
    w.add("url288", url288);
    w.add("objectId", objectId);
    if (mediaClientConfig)
        w.add("mediaClientConfig", mediaClientConfig);
    return w.take();
}

} // namespace model::assets::entry

/*
 * Converts an attachment's details between JSON and the struct, with the media access settings as
 * a nested record.
 */
#include "model/assets/response/asset_attachments.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

AssetAttachments AssetAttachments::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AssetAttachments");
    AssetAttachments record;
    record.id = r.text("id");
    record.objectId = r.text("objectId");
    record.mediaId = r.text("mediaId");
    record.filename = r.text("filename");
    record.contentType = r.text("contentType");
    // Must arrive as a whole number; a size sent as the text "1024" fails the read.
    record.size = r.integer("size");
    // The author is a plain text here, not an Actor record as in the activity entries.
    record.author = r.text("author");
    record.created = r.text("created");
    record.comment = r.text("comment");
    record.mediaClientConfig = r.record<MediaClientConfig>("mediaClientConfig");
    return record;
}

boost::json::object AssetAttachments::toJson() const
{
    JsonWriter w(10);
    w.add("id", id);
    w.add("objectId", objectId);
    w.add("mediaId", mediaId);
    w.add("filename", filename);
    w.add("contentType", contentType);
    w.add("size", size);
    w.add("author", author);
    w.add("created", created);
    w.add("comment", comment);
    // Without media settings the key is left out, whereas the other nine are written as null when
    // absent. An attachment with no field set gives nine keys.
    if (mediaClientConfig)
        w.add("mediaClientConfig", mediaClientConfig);
    return w.take();
}

} // namespace model::assets::response

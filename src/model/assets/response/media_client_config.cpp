/*
 * Converts the settings for reading an attachment's file from the media service between JSON and
 * the struct.
 */
#include "model/assets/response/media_client_config.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

MediaClientConfig MediaClientConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "MediaClientConfig");
    MediaClientConfig record;
    // collectionId is not read, so a value sent under that key is lost and comes back from toJson
    // as null.
    record.clientId = r.text("clientId");
    record.issuer = r.text("issuer");
    record.mediaBaseUrl = r.text("mediaBaseUrl");
    record.mediaJwtToken = r.text("mediaJwtToken");
    record.fileId = r.text("fileId");
    record.tokenLifespanInMinutes = r.integer("tokenLifespanInMinutes");
    return record;
}

boost::json::object MediaClientConfig::toJson() const
{
    // Six keys come from the fields and the seventh is the constant below, so the output has seven
    // keys even when no field is set.
    JsonWriter w(7);
    w.add("clientId", clientId);
    w.add("issuer", issuer);
    w.add("mediaBaseUrl", mediaBaseUrl);
    w.add("mediaJwtToken", mediaJwtToken);
    w.add("fileId", fileId);
    w.add("tokenLifespanInMinutes", tokenLifespanInMinutes);
    // Never used; the server sends it as null and gets it back so.
    w.add("collectionId", boost::json::value());
    return w.take();
}

} // namespace model::assets::response

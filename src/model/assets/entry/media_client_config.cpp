/*
 * Converts the media access settings of an avatar between JSON and a flat record, five texts and
 * one integer, with no nested records.
 */
#include "model/assets/entry/media_client_config.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::entry {

MediaClientConfig MediaClientConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "MediaClientConfig");
    MediaClientConfig record;
    record.clientId = r.text("clientId");
    record.issuer = r.text("issuer");
    record.mediaBaseUrl = r.text("mediaBaseUrl");
    record.mediaJwtToken = r.text("mediaJwtToken");
    record.fileId = r.text("fileId");
    // The only number here, read with integer, so its member is an OptInt and not a text; the
    // unit, minutes, is carried by the key alone.
    record.tokenLifespanInMinutes = r.integer("tokenLifespanInMinutes");
    return record;
}

boost::json::object MediaClientConfig::toJson() const
{
    // One for each of the six add calls below.
    JsonWriter w(6);
    w.add("clientId", clientId);
    w.add("issuer", issuer);
    w.add("mediaBaseUrl", mediaBaseUrl);
    w.add("mediaJwtToken", mediaJwtToken);
    w.add("fileId", fileId);
    w.add("tokenLifespanInMinutes", tokenLifespanInMinutes);
    return w.take();
}

} // namespace model::assets::entry

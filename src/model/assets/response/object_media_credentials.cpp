/*
 * Copies five optional fields between a JSON object and a record, under the same key names in both
 * directions.
 */
#include "model/assets/response/object_media_credentials.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

ObjectMediaCredentials ObjectMediaCredentials::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectMediaCredentials");
    ObjectMediaCredentials record;
    record.clientId = r.text("clientId");
    record.issuer = r.text("issuer");
    record.mediaBaseUrl = r.text("mediaBaseUrl");
    record.mediaJwtToken = r.text("mediaJwtToken");
    // The lifespan is kept as the plain number of minutes; no expiry time is worked out here.
    record.tokenLifespanInMinutes = r.integer("tokenLifespanInMinutes");
    return record;
}

boost::json::object ObjectMediaCredentials::toJson() const
{
    // The 5 matches the number of keys added below, so a new field changes both.
    JsonWriter w(5);
    w.add("clientId", clientId);
    w.add("issuer", issuer);
    w.add("mediaBaseUrl", mediaBaseUrl);
    w.add("mediaJwtToken", mediaJwtToken);
    w.add("tokenLifespanInMinutes", tokenLifespanInMinutes);
    return w.take();
}

} // namespace model::assets::response

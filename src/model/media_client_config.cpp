/*
 * Reads the media access configuration from JSON and writes it back under the same six keys. The
 * token lifespan is the one member that needs its own parsing.
 */
#include "model/media_client_config.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

MediaClientConfig MediaClientConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "MediaClientConfig");
    MediaClientConfig config;
    config.clientId = r.asText("clientId");
    config.issuer = r.asText("issuer");
    config.mediaBaseUrl = r.asText("mediaBaseUrl");
    config.mediaJwtToken = r.asText("mediaJwtToken");
    config.fileId = r.asText("fileId");
    // Fetched as a raw value because both a number and a text are accepted.
    if (const boost::json::value *lifespan = r.object().if_contains("tokenLifespanInMinutes")) {
        config.tokenLifespanInMinutes = JsonReader::wholeNumber(*lifespan);
        if (!config.tokenLifespanInMinutes) {
            bool ok = false;
            const qint64 parsed = JsonReader::textForm(*lifespan).toLongLong(&ok);
            // A failed toLongLong returns 0, so without this test an unreadable text would be
            // stored as a lifespan of 0 instead of staying empty.
            if (ok)
                config.tokenLifespanInMinutes = parsed;
        }
    }
    return config;
}

boost::json::object MediaClientConfig::toJson() const
{
    return JsonWriter(6)
        .add("clientId", clientId)
        .add("issuer", issuer)
        .add("mediaBaseUrl", mediaBaseUrl)
        .add("mediaJwtToken", mediaJwtToken)
        .add("fileId", fileId)
        .add("tokenLifespanInMinutes", tokenLifespanInMinutes)
        .take();
}

} // namespace model

#pragma once

#include "model/json_types.h"

namespace model {

/// The media access configuration of an attachment (also used by Assets avatars).
struct MediaClientConfig
{
    OptString clientId;
    OptString issuer;
    OptString mediaBaseUrl;
    OptString mediaJwtToken;
    OptString fileId;
    /// A whole number, or a text holding one ("60"); anything else leaves it empty.
    OptInt tokenLifespanInMinutes;

    static MediaClientConfig fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const MediaClientConfig &) const = default;
};

} // namespace model

#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// How one attachment's file is read from the media service.
struct MediaClientConfig
{
    OptString clientId;
    OptString issuer;
    OptString mediaBaseUrl;
    OptString mediaJwtToken;
    OptString fileId;
    OptInt tokenLifespanInMinutes;

    static MediaClientConfig fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const MediaClientConfig &) const = default;
};

} // namespace model::assets::response

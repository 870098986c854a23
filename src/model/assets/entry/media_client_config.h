#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::entry {

/// The media access of an entry's referenced object avatar.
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

} // namespace model::assets::entry

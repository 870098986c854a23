#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// What authorises uploads of new files for one object to the media service.
struct ObjectMediaCredentials
{
    OptString clientId;
    OptString issuer;
    OptString mediaBaseUrl;
    OptString mediaJwtToken;
    OptInt tokenLifespanInMinutes;

    static ObjectMediaCredentials fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ObjectMediaCredentials &) const = default;
};

} // namespace model::assets::response

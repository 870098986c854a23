#pragma once

#include "model/avatar_urls.h"

namespace model {

/// The customer request of a service-desk issue: its request type, portal link and status.
struct CustomerRequestType
{
    OptString id;
    OptString self;
    OptString name;
    OptString description;
    OptString helpText;
    OptString serviceDeskId;
    /// The request's portal page; empty when the answer has none.
    QString web;
    std::optional<AvatarUrls> iconUrls;
    OptString status;

    static CustomerRequestType fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model

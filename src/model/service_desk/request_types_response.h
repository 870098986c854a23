#pragma once

#include "model/service_desk/request_type.h"

#include <QList>

namespace model {

/// The request types a Data Center issue can be switched to.
struct RequestTypesResponse
{
    QList<RequestType> validRequestTypes;

    static RequestTypesResponse fromJson(const boost::json::value &json);
};

} // namespace model

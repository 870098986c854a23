#pragma once

#include "model/issue_link_type.h"

#include <QList>

namespace model {

/// The answer of the site's link-type request.
struct IssueLinkTypesResponse
{
    QList<IssueLinkType> issueLinkTypes;

    static IssueLinkTypesResponse fromJson(const boost::json::value &json);
};

} // namespace model

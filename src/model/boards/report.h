#pragma once

#include "model/json_types.h"

namespace model {

/// One agile report a board offers; every field may be absent.
struct Report
{
    OptString key;
    OptString name;
    OptString description;
    /// The tile's picture, an SVG.
    OptString imageUri;
    /// The last part of the report page's address.
    OptString urlName;
    OptBool isApplicable;
    OptString inapplicableReason;
    OptString inapplicableDescription;

    static Report fromJson(const boost::json::value &json);
    bool operator==(const Report &) const = default;
};

} // namespace model

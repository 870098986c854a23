#pragma once

#include "model/epic_color.h"

namespace model {

/// An epic as the agile REST gives it. An epic without a "color" object cannot be read.
struct Epic
{
    OptInt id;
    OptString key;
    EpicColor color;
    OptString summary;
    OptString name;

    static Epic fromJson(const boost::json::value &json);
};

} // namespace model

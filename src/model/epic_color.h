#pragma once

#include "model/json_types.h"

namespace model {

/// The board's colour key of an epic.
struct EpicColor
{
    OptString key;

    static EpicColor fromJson(const boost::json::value &json);
};

} // namespace model

#pragma once

#include "model/json_types.h"

namespace model {

/// One permission of the my-permissions answer and whether the user holds it.
struct Permission
{
    OptString id;
    OptString key;
    OptString name;
    OptString type;
    OptString description;
    OptBool havePermission;

    static Permission fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model

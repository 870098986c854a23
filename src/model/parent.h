#pragma once

#include "model/json_types.h"

namespace model {

class Fields;

/// The parent of a sub-task or child issue. It is only read, never written.
struct Parent
{
    OptString id;
    OptString key;
    std::shared_ptr<Fields> fields;

    static Parent fromJson(const boost::json::value &json);
};

} // namespace model

#pragma once

#include "model/json_types.h"

namespace model {

/// The type description of a Jira field.
struct InstanceFieldSchema
{
    /// "string", "number", "array", "option", "user", "date", ...
    OptString type;
    /// The element type of an array field.
    OptString items;
    /// The custom field type key.
    OptString custom;
    OptInt customId;
    /// The system field name.
    OptString system;

    /// Null gives a schema whose members are all empty.
    static InstanceFieldSchema fromJson(const boost::json::value &json);
};

} // namespace model

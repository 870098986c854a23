/*
 * Holds one change: who made it, which attribute it touched and the values before and after.
 */
#pragma once

#include "model/assets/response/actor.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// One change of an Assets object.
struct HistoryActivity
{
    std::optional<Actor> actor;
    OptString id;
    OptString affectedAttribute;
    // Either value may be absent, which equality keeps apart from an empty text.
    OptString oldValue;
    OptString newValue;
    OptInt type;
    OptString created;
    OptString objectId;

    static HistoryActivity fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const HistoryActivity &) const = default;
};

} // namespace model::assets::response

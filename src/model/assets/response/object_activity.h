/*
 * Declares a plain record in which every field is optional; values can thus tell a missing list
 * (no value) from a list that was sent empty.
 */
#pragma once

#include "model/assets/response/activities.h"

#include <boost/json/object.hpp>

#include <QList>

namespace model::assets::response {

/// One page of an Assets object's activity.
struct ObjectActivity
{
    OptInt startAt;
    OptInt maxResults;
    OptInt total;
    std::optional<QList<Activities>> values;
    OptBool last;
    OptBool isLast;

    static ObjectActivity fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ObjectActivity &) const = default;
};

} // namespace model::assets::response

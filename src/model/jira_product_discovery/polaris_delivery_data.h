#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QList>
#include <QMap>

#include <optional>

namespace model::jpd_delivery {

/// The delivery data of a project's ideas.
struct PolarisDeliveryData
{
    /// Per idea issue id (text), the progress numbers of its delivery tickets in the order to do,
    /// in progress, done; every JSON number is held as a real number. In the answer's order.
    std::optional<QList<std::pair<QString, QList<double>>>> ideaToProgressAggregation;
    OptString aggregationTimestamp;
    /// Held as read; an empty object when absent.
    boost::json::object ideaDateAggregation;

    static PolarisDeliveryData fromJson(const boost::json::value &json);
    /// The progress and timestamp only when present, the date aggregation always.
    boost::json::object toJson() const;
};

} // namespace model::jpd_delivery

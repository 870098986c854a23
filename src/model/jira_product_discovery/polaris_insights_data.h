#pragma once

#include "model/json_types.h"

#include <boost/json/value.hpp>

#include <QList>

#include <optional>

/// The project's insight list. An insight holds none of its snippets, account or play: they
/// are read for their kinds and dropped.
namespace model::jpd_insights {

struct PolarisInsight
{
    OptString id;
    /// The resource identifier of the idea the insight belongs to.
    OptString container;

    static PolarisInsight fromJson(const boost::json::value &json);
    /// Insights of one idea are one: a set holds one insight per idea.
    bool operator==(const PolarisInsight &other) const { return container == other.container; }
};

size_t qHash(const PolarisInsight &insight, size_t seed = 0);

struct PolarisInsightsData
{
    /// The project's resource identifier.
    OptString id;
    std::optional<QList<PolarisInsight>> insights;

    /// Read through "data" and "polarisProject", both required.
    static PolarisInsightsData fromJson(const boost::json::value &json);
};

} // namespace model::jpd_insights

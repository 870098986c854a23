#pragma once

#include "model/assets/insight/insight_details_response.h"

#include <variant>

struct InsightDetailsScreenInitial
{
    bool operator==(const InsightDetailsScreenInitial &) const = default;
};

struct InsightDetailsScreenLoading
{
    bool operator==(const InsightDetailsScreenLoading &) const = default;
};

struct InsightDetailsScreenLoaded
{
    model::assets::insight::InsightDetailsResponse response;
    /// Counts the answers: each one reaches the view, as the record has no equality of its own.
    quint64 serial = 0;
    bool operator==(const InsightDetailsScreenLoaded &other) const { return serial == other.serial; }
};

struct InsightDetailsScreenError
{
    bool operator==(const InsightDetailsScreenError &) const = default;
};

using InsightDetailsScreenState = std::variant<InsightDetailsScreenInitial, InsightDetailsScreenLoading,
                                               InsightDetailsScreenLoaded, InsightDetailsScreenError>;

#pragma once

#include "model/json_types.h"

#include <QList>

#include <tuple>

namespace model {

/// A service-desk queue; value-equal on `id`, whatever its count and selection.
struct Queue
{
    OptInt id;
    OptString name;
    OptString jql;
    OptString completeJql;
    /// The queue's issue count; set only by copying.
    OptInt count;
    OptInt order;
    /// Every element in its text form ("1" for the number 1).
    QList<QString> columns;
    /// The queue is the one shown; set only by copying.
    OptBool isSelected;

    static Queue fromJson(const boost::json::value &json);
    Queue copyWith(OptInt count = std::nullopt, OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(id); }
    bool operator==(const Queue &other) const { return props() == other.props(); }
};

std::size_t qHash(const Queue &queue, std::size_t seed = 0);

} // namespace model

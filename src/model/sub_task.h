#pragma once

#include "model/sub_task_fields.h"

#include <tuple>

namespace model {

/// A sub-task reference embedded in its parent issue; value-equal on `id`. A sub-task without a
/// "fields" object cannot be read.
struct SubTask
{
    OptString id;
    OptString key;
    OptString self;
    SubTaskFields fields;

    static SubTask fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    SubTask copyWith(const std::optional<SubTaskFields> &fields = std::nullopt) const;

    auto props() const { return std::tie(id); }
    bool operator==(const SubTask &other) const { return props() == other.props(); }
};

std::size_t qHash(const SubTask &task, std::size_t seed = 0);

} // namespace model

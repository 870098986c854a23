#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

#include <optional>

namespace model {

/// An issue read with its change history; the two maps are kept as Jira sent them.
struct HistoryResponse
{
    std::optional<boost::json::object> fields;
    /// Jira's changelog: "histories", each with its author, time and changed items.
    std::optional<boost::json::object> changelog;

    /// Either map is absent when its key is; a key holding anything but an object fails.
    static HistoryResponse fromJson(const boost::json::value &json);
    /// The history of an issue that could not be read: both maps empty.
    static HistoryResponse empty();
};

} // namespace model

/*
 * Holds the part of a sub-task that SubTask nests under "fields".
 */
#pragma once

#include "model/issue_type.h"
#include "model/priority.h"
#include "model/status.h"

namespace model {

/// The short fields of a sub-task.
struct SubTaskFields
{
    // fromJson fills these four members by position, so their order must match its initialiser
    // list.
    OptString summary;
    std::optional<Status> status;
    std::optional<Priority> priority;
    std::optional<IssueType> issuetype;

    static SubTaskFields fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    SubTaskFields copyWith(const std::optional<Status> &status = std::nullopt) const;
};

} // namespace model

#pragma once

#include "model/json_types.h"

namespace model {

/// A project version (release) as the releases tool shows it.
struct VersionModel
{
    OptString id;
    OptString name;
    OptString description;
    OptBool archived;
    OptBool released;
    /// "yyyy-MM-dd" texts as Jira sends them.
    OptString startDate;
    OptString releaseDate;
    OptBool overdue;
    OptString projectId;

    static VersionModel fromJson(const boost::json::value &json);
};

} // namespace model

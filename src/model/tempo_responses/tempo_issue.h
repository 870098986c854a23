#pragma once

#include "model/json_types.h"
#include "model/tempo_responses/tempo_shape.h"

#include <optional>

namespace model {

/// The issue of a Tempo worklog, read from Jira's issue shape (with "fields") or from
/// Tempo's own shape (a Server worklog's issue, and this record's toJson).
struct TempoIssue
{
    OptInt estimatedRemainingSeconds;
    OptInt originalEstimateSeconds;
    /// {"iconUrl"} from Jira; {"issueType", "iconUrl"} from a Server worklog.
    std::optional<boost::json::object> issueType;
    OptInt projectId;
    OptString projectKey;
    OptString summary;
    OptString reporterKey;
    OptString issueStatus;
    OptString key;
    OptInt id;

    /// Never fails: an answer that does not read gives an empty issue and a log line.
    static TempoIssue fromJson(const boost::json::value &json, const TempoShape &shape);
    boost::json::object toJson() const;
    /// The type's icon address, or the empty text.
    QString iconUrl() const;

    bool operator==(const TempoIssue &) const = default;
};

} // namespace model

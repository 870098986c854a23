#pragma once

#include "model/tempo_responses/tempo_issue.h"
#include "model/tempo_responses/tempo_location.h"

#include <boost/json/array.hpp>

namespace model {

/// One Tempo worklog, from a Cloud or a Server answer.
struct TempoWorkLog
{
    OptInt billableSeconds;
    OptString timeSpent;
    OptInt timeSpentSeconds;
    std::optional<TempoIssue> issue;
    /// The id the worklog calls take; on Server the Jira worklog id wins.
    OptInt tempoWorklogId;
    OptInt id;
    OptString startTime;
    OptString comment;
    std::optional<TempoLocation> location;
    std::optional<boost::json::array> workAttributeValues;
    /// Cloud only: the "values" of "attributes".
    std::optional<boost::json::array> editCloudWorkAttributeValues;
    std::optional<boost::json::object> serverWorkAttributeValues;
    OptString started;
    OptInt originTaskId;
    OptString dateCreated;
    OptString dateUpdated;
    OptString worker;
    OptString updater;
    OptInt originId;

    /// Never fails: an answer that does not read gives an empty worklog and a log line.
    static TempoWorkLog fromJson(const boost::json::value &json, const TempoShape &shape);
    boost::json::object toJson() const;

    bool operator==(const TempoWorkLog &) const = default;
};

} // namespace model

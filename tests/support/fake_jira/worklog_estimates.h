#pragma once

#include <boost/json/object.hpp>

#include <QString>

#include <optional>

namespace fake_jira {

struct RecordedRequest;

/// How a worklog change moves the remaining estimate, from the query
/// Jira reads ("adjustEstimate" with "newEstimate", "reduceBy" or "increaseBy").
struct EstimateChange
{
    QString mode;
    QString newEstimate;
    QString reduceBy;
    QString increaseBy;

    static EstimateChange fromRequest(const RecordedRequest &request);
};

/// An issue's time tracking as Jira keeps it: "timeoriginalestimate",
/// "timeestimate" and "timespent" in seconds, and the "timetracking" object
/// built from them, with the site's working day (5 days a week).
class WorklogEstimates
{
public:
    enum class Operation { add, update, remove };

    explicit WorklogEstimates(double hoursPerDay);

    /// "1w 2d 3h 30m"; -1 when unreadable.
    qint64 seconds(const QString &text) const;
    QString text(qint64 seconds) const;

    /// Adds `spent` (negative for less) to the time spent and moves the
    /// remaining estimate as `change` says, never below 0. An error names the
    /// query parameter at fault.
    std::optional<std::pair<QString, QString>> apply(boost::json::object &fields, qint64 spent, const EstimateChange &change,
                                                     Operation operation) const;

private:
    void refresh(boost::json::object &fields) const;

    qint64 m_day;
};

} // namespace fake_jira

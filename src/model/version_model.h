#pragma once

#include "model/json_types.h"

#include <QDate>

#include <boost/json/object.hpp>

namespace model {

/// A project version (release) as the releases tab shows it. Its dates are
/// calendar days: the day Jira sends is the day shown and sent back in every
/// time zone.
struct VersionModel
{
    QString id;
    QString name;
    bool released = false;
    bool archived = false;
    OptString description;
    std::optional<QDate> startDate;
    std::optional<QDate> releaseDate;
    OptInt releasedIssues;
    OptInt unresolvedIssues;
    OptInt totalIssues;

    /// Fails with ReadError on a present value of the wrong kind (a number as
    /// name, a text as flag, a fraction as count); a date that does not read
    /// as an ISO-8601 date or date-time is none.
    static VersionModel fromJson(const boost::json::value &json);
    /// The ten keys in the order of the fields; dates as "yyyy-MM-dd", none as null.
    boost::json::object toJson() const;

    bool operator==(const VersionModel &) const = default;
};

/// The calendar day of an ISO-8601 date ("2024-05-01") or date-time
/// ("2024-05-01T10:00:00.000+0200"): the date part as written; none otherwise.
std::optional<QDate> calendarDayOf(const QString &text);

} // namespace model

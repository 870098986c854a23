/*
 * Holds an issue's time tracking as optional texts and seconds, read from and written to the same
 * six JSON keys. The text and the seconds of one quantity are independent values: nothing here
 * derives one from the other, so a caller changing one has to pass both.
 */
#include "model/time_tracking.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

TimeTracking TimeTracking::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TimeTracking");
    TimeTracking tracking;
    tracking.originalEstimate = r.text("originalEstimate");
    tracking.remainingEstimate = r.text("remainingEstimate");
    tracking.timeSpent = r.text("timeSpent");
    tracking.timeSpentSeconds = r.integer("timeSpentSeconds");
    tracking.originalEstimateSeconds = r.integer("originalEstimateSeconds");
    tracking.remainingEstimateSeconds = r.integer("remainingEstimateSeconds");
    return tracking;
}

// The key order differs from the field order: both estimates come first, as text and then in
// seconds, and the time spent last.
boost::json::object TimeTracking::toJson() const
{
    return JsonWriter(6)
        .add("originalEstimate", originalEstimate)
        .add("remainingEstimate", remainingEstimate)
        .add("originalEstimateSeconds", originalEstimateSeconds)
        .add("remainingEstimateSeconds", remainingEstimateSeconds)
        .add("timeSpent", timeSpent)
        .add("timeSpentSeconds", timeSpentSeconds)
        .take();
}

// An empty argument means "keep the current value", so this cannot clear a field. With timeSpent
// "1h" and 3600 seconds, passing only the text "2h" gives "2h" beside the old 3600.
TimeTracking TimeTracking::copyWith(const OptString &remainingEstimate, OptInt remainingEstimateSeconds,
                                    const OptString &timeSpent, OptInt timeSpentSeconds) const
{
    TimeTracking copy(*this);
    if (remainingEstimate)
        copy.remainingEstimate = remainingEstimate;
    if (remainingEstimateSeconds)
        copy.remainingEstimateSeconds = remainingEstimateSeconds;
    if (timeSpent)
        copy.timeSpent = timeSpent;
    if (timeSpentSeconds)
        copy.timeSpentSeconds = timeSpentSeconds;
    return copy;
}

// Covers the three texts and the seconds spent; the seconds of the two estimates are left out.
QString TimeTracking::toString() const
{
    const QString null = QStringLiteral("null");
    return QStringLiteral("Original estimate is : ") + originalEstimate.value_or(null)
        + QStringLiteral(" \n, remaining estimate is : ") + remainingEstimate.value_or(null)
        + QStringLiteral(" \n , time spent is : ") + timeSpent.value_or(null)
        + QStringLiteral(" \n time spent in seconds : ")
        + (timeSpentSeconds ? QString::number(*timeSpentSeconds) : null);
}

} // namespace model

/*
 * Turns a worklog change into new time tracking fields on an issue. The query parameters become an
 * EstimateChange, and apply() reads its durations with seconds(), works out the remaining estimate
 * and the time spent, then writes both. It ends with refresh(), which rebuilds "timetracking" from
 * the stored seconds through text(). Errors return before the first write, so a refused change
 * leaves the issue as it was.
 */
#include "support/fake_jira/worklog_estimates.h"

#include "support/fake_jira/recorded_request.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace fake_jira {

namespace {

// A field that is missing, null or not a signed integer counts as not set, which callers keep
// apart from 0.
std::optional<qint64> number(const boost::json::object &fields, const char *key)
{
    const auto *value = fields.if_contains(key);
    return value && value->is_int64() ? std::optional(value->as_int64()) : std::nullopt;
}

} // namespace

EstimateChange EstimateChange::fromRequest(const RecordedRequest &request)
{
    // The order must match the members of EstimateChange: all four are strings, so a swap would
    // still compile.
    return {request.queryValue(QStringLiteral("adjustEstimate")), request.queryValue(QStringLiteral("newEstimate")),
            request.queryValue(QStringLiteral("reduceBy")), request.queryValue(QStringLiteral("increaseBy"))};
}

WorklogEstimates::WorklogEstimates(double hoursPerDay)
    : m_day(qint64(std::llround(hoursPerDay * 3600)))
{
}

qint64 WorklogEstimates::seconds(const QString &text) const
{
    static const QRegularExpression part(QStringLiteral("^([0-9]+(?:[.][0-9]+)?)([wdhm])$"));
    const QStringList pieces = text.split(u' ', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return -1;
    // Pieces are simply added up, in whatever order and even when a unit repeats. With an 8 hour
    // day "1w 2d" is 144000 + 57600 = 201600.
    double total = 0;
    for (const QString &piece : pieces) {
        const auto match = part.match(piece);
        if (!match.hasMatch())
            return -1;
        const QChar unit = match.captured(2).at(0);
        const double scale = unit == u'w' ? 5.0 * double(m_day) : unit == u'd' ? double(m_day) : unit == u'h' ? 3600 : 60;
        total += match.captured(1).toDouble() * scale;
    }
    // The bound keeps the double well inside the range of qint64 before the cast, which drops
    // fractions of a second.
    return total > 1e15 ? -1 : qint64(total);
}

QString WorklogEstimates::text(qint64 seconds) const
{
    QStringList parts;
    const qint64 units[] = {5 * m_day, m_day, 3600, 60};
    const char *names[] = {"w", "d", "h", "m"};
    // Largest unit first, each taking what the one before left: with an 8 hour day 70200 becomes
    // "2d 3h 30m". Seconds short of a minute are dropped, so 59 gives "0m".
    for (int i = 0; i < 4; ++i) {
        if (seconds >= units[i]) {
            parts << QString::number(seconds / units[i]) + QLatin1String(names[i]);
            seconds %= units[i];
        }
    }
    return parts.isEmpty() ? QStringLiteral("0m") : parts.join(u' ');
}

std::optional<std::pair<QString, QString>> WorklogEstimates::apply(boost::json::object &fields, qint64 spent,
                                                                   const EstimateChange &change, Operation operation) const
{
    std::optional<qint64> remaining = number(fields, "timeestimate");
    const QString mode = change.mode.isEmpty() ? QStringLiteral("auto") : change.mode;
    if (mode == u"new") {
        const qint64 estimate = seconds(change.newEstimate);
        if (estimate < 0)
            return std::pair(QStringLiteral("newEstimate"), QStringLiteral("You must supply a valid new estimate."));
        remaining = estimate;
    } else if (mode == u"manual" && operation != Operation::update) {
        const bool adding = operation == Operation::add;
        const qint64 amount = seconds(adding ? change.reduceBy : change.increaseBy);
        if (amount < 0)
            return adding ? std::pair(QStringLiteral("reduceBy"), QStringLiteral("You must supply a valid amount to reduce by."))
                          : std::pair(QStringLiteral("increaseBy"), QStringLiteral("You must supply a valid amount to increase by."));
        // Without an estimate there is nothing to reduce, so adding leaves it unset, while
        // removing a worklog starts from 0.
        if (remaining || !adding)
            remaining = std::max<qint64>(0, remaining.value_or(0) + (adding ? -amount : amount));
    } else if (mode == u"auto") {
        // A negative `spent` gives time back: 3600 left and -1800 spent make 5400.
        if (remaining)
            remaining = std::max<qint64>(0, *remaining - spent);
    } else if (mode != u"leave") {
        // "manual" on an update ends up here too, since the branch above takes it only for add and
        // remove.
        return std::pair(QStringLiteral("adjustEstimate"), QStringLiteral("Invalid value for adjustEstimate: %1").arg(mode));
    }
    const qint64 total = std::max<qint64>(0, number(fields, "timespent").value_or(0) + spent);
    fields["timespent"] = total;
    fields["aggregatetimespent"] = total;
    if (remaining) {
        fields["timeestimate"] = *remaining;
        fields["aggregatetimeestimate"] = *remaining;
    }
    refresh(fields);
    return std::nullopt;
}

void WorklogEstimates::refresh(boost::json::object &fields) const
{
    boost::json::object tracking;
    const std::pair<const char *, const char *> parts[] = {
        {"timeoriginalestimate", "originalEstimate"}, {"timeestimate", "remainingEstimate"}, {"timespent", "timeSpent"}};
    // Two passes put the readable texts ahead of the "Seconds" members, as the object keeps
    // insertion order.
    for (const auto &[field, name] : parts) {
        if (const std::optional<qint64> value = number(fields, field))
            tracking[name] = text(*value).toStdString();
    }
    for (const auto &[field, name] : parts) {
        if (const std::optional<qint64> value = number(fields, field))
            tracking[std::string(name) + "Seconds"] = *value;
    }
    fields["timetracking"] = std::move(tracking);
}

} // namespace fake_jira

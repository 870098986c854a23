/*
 * Gives log-work tests direct access to the fake Jira's seed: they set an issue's time tracking or
 * add a worklog there, then read fields, worklogs and recorded requests back. Nothing here goes
 * through the app's own network code, so a test can compare what the app sent with what the fake
 * holds. The issue keys passed in must exist in the seed, because the lookups are dereferenced
 * unchecked.
 */
#pragma once

#include "issue_list_site.h"

#include "support/fake_jira/issue_writes.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/worklog_estimates.h"

#include <boost/json.hpp>

/// The seeded fake of the test's deployment with an issue's time tracking set
/// as Jira keeps it, and its worklogs read back.
class LogWorkSite : public IssueListSite
{
protected:
    /// Sets the issue's estimates and time spent, in seconds; none leaves one out.
    void track(const QString &key, std::optional<qint64> original, std::optional<qint64> remaining, std::optional<qint64> spent)
    {
        boost::json::object &fields = (*jira->seed()->issue(key))["fields"].as_object();
        const std::pair<const char *, std::optional<qint64>> values[] = {
            {"timeoriginalestimate", original}, {"timeestimate", remaining}, {"timespent", spent}};
        // An absent value removes the field instead of storing zero, so "no estimate" and
        // "estimate of 0" stay distinct.
        for (const auto &[name, value] : values) {
            if (value)
                fields[name] = *value;
            else
                fields.erase(name);
        }
        // Runs after the raw seconds are set, because it works on these same fields. It adds zero
        // seconds in "leave" mode, using the fake's own hours per day.
        fake_jira::WorklogEstimates(jira->options().hoursPerDay).apply(fields, 0, {QStringLiteral("leave"), {}, {}, {}},
                                                                         fake_jira::WorklogEstimates::Operation::add);
    }
    /// Adds a worklog by the demo user as Jira records one, leaving the estimates; gives its id.
    QString addWorklog(const QString &key, const char *started, qint64 seconds, const char *comment = "Work")
    {
        // Without a demo user in the seed the worklog is written with an empty author object.
        const boost::json::object *demo = jira->seed()->user(QStringLiteral("demo"));
        fake_jira::IssueWrites writes(*jira->seed(), demo ? *demo : boost::json::object(), jira->now());
        const boost::json::object body{{"started", started}, {"timeSpentSeconds", seconds}, {"comment", comment}};
        const fake_jira::WriteOutcome outcome =
            writes.addWorklog(*jira->seed()->issue(key), body, fake_jira::WorklogEstimates(jira->options().hoursPerDay),
                              {QStringLiteral("leave"), {}, {}, {}}, false);
        // at throws when the answer has no id, so a refused write ends the test here instead of
        // yielding an empty id.
        return QString::fromUtf8(outcome.body.at("id").as_string().c_str());
    }
    // A reference into the live seed, not a copy: later writes to the issue show through it.
    const boost::json::object &fieldsOf(const QString &key) const
    {
        return (*jira->seed()->issue(key)).at("fields").as_object();
    }
    // Gives none for a missing field, for null and for a value not held as a signed integer.
    std::optional<qint64> secondsOf(const QString &key, const char *field) const
    {
        const auto *value = fieldsOf(key).if_contains(field);
        return value && value->is_int64() ? std::optional(value->as_int64()) : std::nullopt;
    }
    const boost::json::array &worklogsOf(const QString &key) const
    {
        return fieldsOf(key).at("worklog").at("worklogs").as_array();
    }
    // Separates reads from writes on one path and keeps the fake's order, so last() is the latest
    // match.
    QList<fake_jira::RecordedRequest> requestsTo(const QByteArray &method, const QString &path) const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const auto &request : jira->requestsTo(path)) {
            if (request.method == method)
                found << request;
        }
        return found;
    }
};

/*
 * Adds, changes and deletes worklogs on a stored issue and keeps the issue's time fields in step
 * with them. readWorklog() checks the request and fills a scratch worklog, then
 * WorklogEstimates::apply() books the difference in seconds, and after both have agreed the
 * worklog page changes. A refusal from either one returns before that page is touched. The closing
 * record() stamps the issue as updated, and adding also leaves a history entry for timespent.
 */
#include "support/fake_jira/issue_writes.h"

#include "support/fake_jira/document_text.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

using Operation = WorklogEstimates::Operation;

// The pointer leads into the worklogs array and goes stale once that array grows or loses an
// entry. The issue must already have its worklog page, because as_object() does not accept a
// missing one.
boost::json::object *worklogOf(boost::json::object &issue, const QString &id)
{
    for (auto &entry : issue["fields"].as_object()["worklog"].as_object()["worklogs"].as_array()) {
        if (IssueJson::string(entry.as_object().if_contains("id")) == id)
            return &entry.as_object();
    }
    return nullptr;
}

// A worklog without an integer timeSpentSeconds counts as 0 seconds, which is also where a new one
// starts.
qint64 secondsOf(const boost::json::object &worklog)
{
    const auto *value = worklog.if_contains("timeSpentSeconds");
    return value && value->is_int64() ? value->as_int64() : 0;
}

WriteOutcome noWorklog(const QString &id)
{
    return WriteOutcome::failed(404, QStringLiteral("Cannot find worklog with id: %1").arg(id));
}

// The pair from WorklogEstimates::apply() holds the field first and its message second.
WriteOutcome estimateError(const std::pair<QString, QString> &error)
{
    return WriteOutcome::fieldErrors({{error.first.toStdString(), error.second.toStdString()}});
}

} // namespace

// Returns nothing when the request is accepted. It writes into `worklog` as it goes, so a refusal
// can leave it half changed: a new "started" is already in when the comment is refused. Callers
// therefore pass a scratch object and throw it away on refusal.
std::optional<WriteOutcome> IssueWrites::readWorklog(const boost::json::value &body, boost::json::object &worklog,
                                                     const WorklogEstimates &estimates, bool document) const
{
    const auto *object = body.if_object();
    if (!object)
        return WriteOutcome::failed(400, QStringLiteral("Can not deserialize the request: it is not an object."));
    // Starts from the stored time, so an update that names no time keeps it. An integer
    // timeSpentSeconds wins over the timeSpent text; any other kind of value there falls back to
    // the text.
    qint64 seconds = secondsOf(worklog);
    if (const auto *given = object->if_contains("timeSpentSeconds"); given && given->is_int64())
        seconds = given->as_int64();
    else if (const auto *text = object->if_contains("timeSpent"))
        seconds = estimates.seconds(IssueJson::string(text));
    // Also catches a new worklog that names no time, as it still stands at 0.
    if (seconds <= 0)
        return WriteOutcome::fieldErrors({{"timeLogged", "You must indicate the time spent working."}});
    if (const auto *started = object->if_contains("started")) {
        if (!IssueJson::parseTimestamp(IssueJson::string(started)).isValid())
            return WriteOutcome::fieldErrors({{"started", "Invalid start date."}});
        // Kept as the client wrote it; the parse above just proves it is a date.
        worklog["started"] = *started;
    } else if (!worklog.contains("started")) {
        worklog["started"] = IssueJson::timestamp(m_now).toStdString();
    }
    if (const auto *comment = object->if_contains("comment")) {
        // REST 3 takes rich text only as a document, as Cloud does.
        if (document && !DocumentText::isDocument(*comment))
            return WriteOutcome::fieldErrors({{"comment", "Comment body is not valid!"}});
        // A plain string is turned into a document, so both REST versions leave the same form in
        // the store.
        worklog["comment"] = comment->is_string() ? DocumentText::fromText(IssueJson::string(comment)) : *comment;
    }
    // Seconds and text are both written from the one number, so they agree whichever of the two
    // the client sent.
    worklog["timeSpentSeconds"] = seconds;
    worklog["timeSpent"] = estimates.text(seconds).toStdString();
    worklog["updateAuthor"] = m_actor;
    worklog["updated"] = IssueJson::timestamp(m_now).toStdString();
    return std::nullopt;
}

// The worklog is complete and its time is booked before it joins the page.
WriteOutcome IssueWrites::addWorklog(boost::json::object &issue, const boost::json::value &body,
                                     const WorklogEstimates &estimates, const EstimateChange &change, bool document)
{
    // The id is drawn before the checks, so a refused request uses one up and ids may have gaps.
    const std::string id = m_seed.nextId().toStdString();
    const std::string issueId = IssueJson::string(issue.if_contains("id")).toStdString();
    boost::json::object worklog{{"self", "{baseUrl}/rest/api/{api}/issue/" + issueId + "/worklog/" + id},
                                {"author", m_actor},
                                {"created", IssueJson::timestamp(m_now).toStdString()},
                                {"id", id},
                                {"issueId", issueId}};
    if (auto refused = readWorklog(body, worklog, estimates, document))
        return *refused;
    boost::json::object &fields = issue["fields"].as_object();
    // Read before apply() works on these same fields, because the history entry needs the old
    // total.
    const qint64 before = fields.contains("timespent") && fields.at("timespent").is_int64() ? fields.at("timespent").as_int64() : 0;
    if (auto error = estimates.apply(fields, secondsOf(worklog), change, Operation::add))
        return estimateError(*error);
    IssueJson::appendToPage(fields["worklog"].as_object(), "worklogs", worklog);
    // An earlier total of 0 is written to the history as null, as if no time had been logged. at()
    // needs apply() to have left timespent in place.
    record(issue, {Change{QStringLiteral("timespent"), false, before ? boost::json::value(before) : nullptr,
                          fields.at("timespent")}});
    return WriteOutcome::done(201, std::move(worklog));
}

WriteOutcome IssueWrites::updateWorklog(boost::json::object &issue, const QString &id, const boost::json::value &body,
                                        const WorklogEstimates &estimates, const EstimateChange &change, bool document)
{
    boost::json::object *stored = worklogOf(issue, id);
    if (!stored)
        return noWorklog(id);
    // A copy, so that *stored still has the old time when the difference is taken below.
    boost::json::object worklog = *stored;
    if (auto refused = readWorklog(body, worklog, estimates, document))
        return *refused;
    boost::json::object fields = issue["fields"].as_object();
    // Books the difference alone: from 3600 to 5400 seconds adds 1800, and from 3600 to 1800 takes
    // 1800 away.
    if (auto error = estimates.apply(fields, secondsOf(worklog) - secondsOf(*stored), change, Operation::update))
        return estimateError(*error);
    *worklogOf(issue, id) = worklog;
    // Just the time members are copied back. `fields` was copied before the worklog was replaced,
    // so assigning it whole would bring the old worklog back.
    for (const char *key : {"timespent", "aggregatetimespent", "timeestimate", "aggregatetimeestimate", "timetracking"}) {
        if (const auto *value = fields.if_contains(key))
            issue["fields"].as_object()[key] = *value;
    }
    record(issue, {});
    return WriteOutcome::done(200, std::move(worklog));
}

WriteOutcome IssueWrites::deleteWorklog(boost::json::object &issue, const QString &id, const WorklogEstimates &estimates,
                                        const EstimateChange &change)
{
    boost::json::object *stored = worklogOf(issue, id);
    if (!stored)
        return noWorklog(id);
    boost::json::object &fields = issue["fields"].as_object();
    // The time is taken off a copy first, so a refused estimate change leaves both the issue and
    // its worklog as they were.
    boost::json::object changed = fields;
    if (auto error = estimates.apply(changed, -secondsOf(*stored), change, Operation::remove))
        return estimateError(*error);
    auto &page = fields["worklog"].as_object();
    auto &list = page["worklogs"].as_array();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Compared by address, since `stored` points into this very list. The loop must stop after
        // the erase, which makes `it` and `stored` stale.
        if (&it->as_object() == stored) {
            list.erase(it);
            break;
        }
    }
    page["total"] = list.size();
    page["maxResults"] = list.size();
    // The copy still holds the page from before the erase, so the shortened one has to go in
    // before the copy replaces the fields.
    changed["worklog"] = page;
    fields = std::move(changed);
    record(issue, {});
    return WriteOutcome::done();
}

} // namespace fake_jira

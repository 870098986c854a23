/*
 * Turns one Tempo worklog answer, Cloud or Server, into a flat struct and writes that struct out
 * as JSON again. The reading is wrapped in one try block, so a standard exception from the worklog
 * or a record nested in it ends as a warning and an empty worklog. The account shape is passed
 * down to the issue reader and decides which author key and which attribute list are used. The
 * JSON written has key names of its own and is not a mirror of the answer.
 */
#include "model/tempo_responses/tempo_work_log.h"

#include "model/json_writer.h"
#include "model/model_log.h"
#include "model/tempo_responses/tempo_reads.h"

namespace model {

namespace {

using namespace tempo_reads;

// An author object takes precedence over the plain "worker" text. For an author with accountId
// "a1" and key "k1", Cloud gives "a1" and Server "k1"; "worker" is not consulted then, even if the
// author lacks the chosen key.
OptString workerOf(const JsonReader &r, const TempoShape &shape)
{
    const auto author = object(r, "author");
    if (!author)
        return r.text("worker");
    const JsonReader a(*author, "TempoWorkLog.author");
    return a.text(shape.isCloud ? "accountId" : "key");
}

TempoWorkLog readWorkLog(const JsonReader &r, const TempoShape &shape)
{
    TempoWorkLog log;
    log.billableSeconds = firstInteger(r, {"billableSeconds", "billedSeconds"});
    log.timeSpent = r.text("timeSpent");
    log.timeSpentSeconds = r.integer("timeSpentSeconds");
    // Found by hand rather than with r.record, as the location is, because the issue reader needs
    // the shape too.
    if (const boost::json::value *issue = r.find("issue"))
        log.issue = TempoIssue::fromJson(*issue, shape);
    // The order of the keys decides: with jiraWorklogId 7 and tempoWorklogId 9 the field becomes
    // 7.
    log.tempoWorklogId = firstInteger(r, {"jiraWorklogId", "tempoWorklogId"});
    log.id = r.integer("id");
    log.startTime = r.text("startTime");
    log.comment = firstText(r, {"description", "comment"});
    log.location = r.record<TempoLocation>("location");
    log.workAttributeValues = array(r, "workAttributeValues");
    // Kept for both back ends. The Cloud list below is taken out of this copy, so this read has to
    // come first.
    log.serverWorkAttributeValues = object(r, "attributes");
    // A Cloud worklog without attributes simply has none.
    if (shape.isCloud && log.serverWorkAttributeValues)
        log.editCloudWorkAttributeValues = array(JsonReader(*log.serverWorkAttributeValues, "attributes"), "values");
    log.started = firstText(r, {"startDate", "dateStarted", "started"});
    log.originTaskId = r.integer("originTaskId");
    log.dateCreated = r.text("dateCreated");
    log.dateUpdated = r.text("dateUpdated");
    log.worker = workerOf(r, shape);
    log.updater = r.text("updater");
    log.originId = r.integer("originId");
    return log;
}

// Both branches must be a JSON value for the conditional to compile; an empty optional becomes
// JSON null.
boost::json::value jsonOrNull(const auto &optional)
{
    return optional ? boost::json::value(*optional) : boost::json::value();
}

} // namespace

// A single field that throws costs the whole worklog: the fields read before it are dropped with
// the local log.
TempoWorkLog TempoWorkLog::fromJson(const boost::json::value &json, const TempoShape &shape)
{
    try {
        return readWorkLog(JsonReader(json, "TempoWorkLog"), shape);
    } catch (const std::exception &error) {
        qCWarning(lcModel).noquote() << QStringLiteral("e1 : ") + QString::fromUtf8(error.what());
        return {};
    }
}

// Keys follow the struct, not the answer: text read from "description" goes out as "comment", and
// "attributes" as "serverWorkAttributeValues". `id` is not written.
boost::json::object TempoWorkLog::toJson() const
{
    return JsonWriter(18)
        .add("billableSeconds", billableSeconds)
        .add("timeSpent", timeSpent)
        .add("timeSpentSeconds", timeSpentSeconds)
        .add("issue", issue)
        .add("tempoWorklogId", tempoWorklogId)
        .add("comment", comment)
        .add("location", location)
        // The misspelt key is the one the timesheet payloads have always carried.
        .add("workAtrributeValues", jsonOrNull(workAttributeValues))
        .add("editCloudWorkAttributeValues", jsonOrNull(editCloudWorkAttributeValues))
        .add("serverWorkAttributeValues", jsonOrNull(serverWorkAttributeValues))
        .add("started", started)
        .add("originTaskId", originTaskId)
        .add("dateCreated", dateCreated)
        .add("dateUpdated", dateUpdated)
        .add("worker", worker)
        .add("updater", updater)
        .add("originId", originId)
        .add("startTime", startTime)
        .take();
}

} // namespace model

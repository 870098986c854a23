/*
 * Builds one issue record from either of two JSON layouts. TempoIssue::fromJson picks the reader
 * by whether "fields" is present and turns any exception into a log line and an empty issue.
 * toJson writes a flat object without "fields", so its output goes back through the Tempo reader.
 * iconUrl then finds the icon in the same place for both layouts.
 */
#include "model/tempo_responses/tempo_issue.h"

#include "model/json_writer.h"
#include "model/model_log.h"
#include "model/tempo_responses/tempo_reads.h"

namespace model {

namespace {

// Reads Jira's layout, where the issue's data is spread over nested objects. All four objects
// inside "fields" are required: an issue without a reporter object, for example, makes nested
// fail, and fromJson then returns an empty issue.
TempoIssue fromJiraShape(const JsonReader &r)
{
    const JsonReader fields(tempo_reads::nested(r, "fields"), "TempoIssue.fields");
    const JsonReader type(tempo_reads::nested(fields, "issuetype"), "TempoIssue.issuetype");
    const JsonReader project(tempo_reads::nested(fields, "project"), "TempoIssue.project");
    const JsonReader reporter(tempo_reads::nested(fields, "reporter"), "TempoIssue.reporter");
    const JsonReader status(tempo_reads::nested(fields, "status"), "TempoIssue.status");
    TempoIssue issue;
    issue.estimatedRemainingSeconds = r.integer("estimatedRemainingSeconds");
    issue.originalEstimateSeconds = r.integer("originalEstimateSeconds");
    issue.issueType = boost::json::object{{"iconUrl", type.anyValue("iconUrl")}};
    // Accepts the id as a number or as digits, so "10010" and 10010 give the same projectId.
    issue.projectId = tempo_reads::integerOrDigits(project, "id");
    issue.projectKey = project.text("key");
    issue.summary = fields.text("summary");
    issue.reporterKey = reporter.text("self");
    issue.issueStatus = status.text("name");
    issue.key = r.text("key");
    issue.id = tempo_reads::integerOrDigits(r, "id");
    return issue;
}

TempoIssue fromTempoShape(const JsonReader &r, const TempoShape &shape)
{
    TempoIssue issue;
    issue.estimatedRemainingSeconds = r.integer("estimatedRemainingSeconds");
    issue.originalEstimateSeconds = r.integer("originalEstimateSeconds");
    // With a base of "B" and an iconUrl of "/bug.png", the stored icon is "B/bug.png".
    if (const boost::json::value *type = r.find("issueType"); type && type->is_string()) {
        // Tempo Server names the type and gives its icon as a path under the site.
        const QString icon = shape.baseUrl + r.text("iconUrl").value_or(QString());
        issue.issueType = boost::json::object{{"issueType", type->get_string()},
                                              {"iconUrl", JsonWriter::toValue(icon)}};
    } else {
        // Output of toJson lands here, because its issueType is already an object. Its icon was
        // completed on the first read, so the base is not added a second time.
        issue.issueType = tempo_reads::object(r, "issueType");
    }
    issue.projectId = r.integer("projectId");
    issue.projectKey = r.text("projectKey");
    issue.summary = r.text("summary");
    issue.reporterKey = r.text("reporterKey");
    issue.issueStatus = r.text("issueStatus");
    issue.key = r.text("key");
    issue.id = tempo_reads::integerOrDigits(r, "id");
    return issue;
}

} // namespace

TempoIssue TempoIssue::fromJson(const boost::json::value &json, const TempoShape &shape)
{
    // The try block covers both readers, so a failure in a late member also drops the members read
    // before it.
    try {
        const JsonReader r(json, "TempoIssue");
        // Presence alone decides: a "fields" key holding null still selects the Jira reader, which
        // then fails on it.
        return r.object().contains("fields") ? fromJiraShape(r) : fromTempoShape(r, shape);
    } catch (const std::exception &error) {
        qCWarning(lcModel).noquote() << QStringLiteral("e2 : ") + QString::fromUtf8(error.what());
        return {};
    }
}

boost::json::object TempoIssue::toJson() const
{
    return JsonWriter(10)
        .add("estimatedRemainingSeconds", estimatedRemainingSeconds)
        .add("originalEstimateSeconds", originalEstimateSeconds)
        .add("issueType", issueType ? boost::json::value(*issueType) : boost::json::value())
        .add("projectId", projectId)
        .add("projectKey", projectKey)
        .add("summary", summary)
        .add("reporterKey", reporterKey)
        .add("issueStatus", issueStatus)
        .add("key", key)
        .add("id", id)
        .take();
}

// The icon may be any JSON type, since the Jira reader stores it unchecked; anything but a string
// gives the empty text.
QString TempoIssue::iconUrl() const
{
    if (!issueType)
        return {};
    const auto *icon = issueType->if_contains("iconUrl");
    return icon && icon->is_string() ? JsonReader::toQString(icon->get_string()) : QString();
}

} // namespace model

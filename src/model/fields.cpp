#include "model/fields.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/model_log.h"

namespace model {

namespace {

void logCaught(const char *what)
{
    qCWarning(lcModel).noquote() << QStringLiteral("error in catch : ") + QString::fromUtf8(what);
}

} // namespace

FieldsPtr Fields::fromJson(const boost::json::value &json)
{
    if (json.is_null())
        return read(nullptr);
    if (!json.is_object())
        throw ReadError("Fields: expected an object or null");
    return read(std::make_shared<boost::json::object>(json.get_object()));
}

FieldsPtr Fields::fromJson(boost::json::value &&json)
{
    if (json.is_null())
        return read(nullptr);
    if (!json.is_object())
        throw ReadError("Fields: expected an object or null");
    return read(std::make_shared<boost::json::object>(std::move(json.get_object())));
}

FieldsPtr Fields::read(JsonObjectPtr raw)
{
    auto result = std::make_shared<Fields>();
    if (!raw) {
        // Null has no members to read: the reading of typed members fails at its first step.
        result->fields = std::make_shared<boost::json::object>();
        logCaught("Fields: expected an object, got null");
        return result;
    }
    result->fields = raw;
    Fields &f = *result;
    try {
        const JsonReader r(*raw, "Fields");
        f.parent = r.record<Parent>("parent");
        f.resolution = r.record<Resolution>("resolution");
        f.flagged = r.flag("flagged");
        f.epic = r.record<Epic>("epic");
        f.assignee = r.record<Assignee>("assignee");
        f.attachment = r.list<Attachment>("attachment");
        f.reporter = r.record<Reporter>("reporter");
        f.votes = r.record<Votes>("votes");
        f.startdate = r.asText("startdate");
        f.issuetype = r.record<IssueType>("issuetype");
        f.project = r.record<Project>("project");
        f.watches = r.record<Watches>("watches");
        f.summary = r.text("summary");
        f.duedate = r.text("duedate");
        f.comment = r.record<Comment>("comment");
        f.priority = r.record<Priority>("priority");
        f.status = r.record<Status>("status");
    } catch (const std::exception &error) {
        logCaught(error.what());
    }
    return result;
}

boost::json::object Fields::toJson() const
{
    return JsonWriter(4)
        .add("summary", summary)
        .add("status", status)
        .add("priority", priority)
        .add("issuetype", issuetype)
        .take();
}

} // namespace model

/*
 * Reads an issue's "fields" object into typed members while keeping the whole object for other
 * lookups. Both fromJson overloads settle null and wrong types first, then hand read() an object
 * that was either kept or taken over. read() fills the members one at a time, so that a failure in
 * one costs that member alone.
 */
#include "model/fields.h"

#include "model/json_answer.h"
#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/model_log.h"

namespace model {

namespace {

// Every key the reading takes from the (large) fields object, found in one pass.
constexpr std::string_view kReadKeys[] = {
    "parent",    "resolution", "flagged", "epic",    "assignee", "attachment", "reporter", "votes",  "startdate",
    "issuetype", "project",    "watches", "summary", "duedate",  "comment",    "priority", "status",
};

void logCaught(const char *what)
{
    qCWarning(lcModel).noquote() << QStringLiteral("error in catch : ") + QString::fromUtf8(what);
}

} // namespace

FieldsPtr Fields::fromJson(const boost::json::value &json)
{
    // Null is tested before the object check because it is accepted input: read() turns it into a
    // Fields without values.
    if (json.is_null())
        return read(nullptr);
    if (!json.is_object())
        throw ReadError("Fields: expected an object or null");
    return read(keepObject(json.get_object()));
}

FieldsPtr Fields::fromJson(boost::json::value &&json)
{
    if (json.is_null())
        return read(nullptr);
    if (!json.is_object())
        throw ReadError("Fields: expected an object or null");
    return read(keepObject(std::move(json.get_object())));
}

FieldsPtr Fields::read(JsonObjectPtr raw)
{
    auto result = std::make_shared<Fields>();
    // An empty object stands in for null, so `fields` of a result can be dereferenced without a
    // check.
    if (!raw) {
        // Null has no members to read: the reading of typed members fails at its first step.
        result->fields = std::make_shared<boost::json::object>();
        logCaught("Fields: expected an object, got null");
        return result;
    }
    result->fields = raw;
    Fields &f = *result;
    // kReadKeys names the same 17 keys as the reads below; a member added there needs its key in
    // that list too.
    const JsonReader r(*raw, "Fields", kReadKeys);
    // Each member is read on its own: one of an unexpected shape stays empty and is logged, the
    // others are still read.
    const auto read = [](auto &member, auto reading) {
        // If reading() throws, the assignment does not start and the member keeps its empty
        // default. For instance, a failing "votes" leaves `votes` empty, and "startdate" is read
        // next. Inside this function the lambda hides the static method of the same name.
        try {
            member = reading();
        } catch (const std::exception &error) {
            logCaught(error.what());
        }
    };
    read(f.parent, [&] { return r.record<Parent>("parent"); });
    read(f.resolution, [&] { return r.record<Resolution>("resolution"); });
    read(f.flagged, [&] { return r.flag("flagged"); });
    read(f.epic, [&] { return r.record<Epic>("epic"); });
    read(f.assignee, [&] { return r.record<Assignee>("assignee"); });
    read(f.attachment, [&] { return r.list<Attachment>("attachment"); });
    read(f.reporter, [&] { return r.record<Reporter>("reporter"); });
    read(f.votes, [&] { return r.record<Votes>("votes"); });
    // Uses asText, unlike "duedate", which is read with text().
    read(f.startdate, [&] { return r.asText("startdate"); });
    read(f.issuetype, [&] { return r.record<IssueType>("issuetype"); });
    read(f.project, [&] { return r.record<Project>("project"); });
    read(f.watches, [&] { return r.record<Watches>("watches"); });
    read(f.summary, [&] { return r.text("summary"); });
    read(f.duedate, [&] { return r.text("duedate"); });
    read(f.comment, [&] { return r.record<Comment>("comment"); });
    read(f.priority, [&] { return r.record<Priority>("priority"); });
    read(f.status, [&] { return r.record<Status>("status"); });
    return result;
}

// Not the reverse of the reading: the raw `fields` object is not consulted, so changes made there
// do not show up here.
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

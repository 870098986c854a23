/*
 * Reads and writes a sub-task whose short fields sit in a nested "fields" object, handled by
 * SubTaskFields.
 */
#include "model/sub_task.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/props_hash.h"

namespace model {

SubTask SubTask::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SubTask");
    SubTask task;
    task.id = r.textOrEmpty("id");
    task.key = r.textOrEmpty("key");
    task.self = r.textOrEmpty("self");
    const boost::json::value *fields = r.find("fields");
    // The call to fail has to leave the function, because the pointer is dereferenced right after
    // it.
    if (!fields)
        r.fail("fields", "an object");
    task.fields = SubTaskFields::fromJson(*fields);
    return task;
}

boost::json::object SubTask::toJson() const
{
    return JsonWriter(4)
        .add("id", id)
        .add("key", key)
        .add("self", self)
        .add("fields", boost::json::value(fields.toJson()))
        .take();
}

// Replaces the whole fields record, not single members; to change just the status, build the
// argument with SubTaskFields::copyWith first.
SubTask SubTask::copyWith(const std::optional<SubTaskFields> &fields) const
{
    SubTask copy(*this);
    if (fields)
        copy.fields = *fields;
    return copy;
}

// Uses the id alone, in step with operator==, so copies with other fields still hash alike.
std::size_t qHash(const SubTask &task, std::size_t seed)
{
    return propsHash(seed, task.id);
}

} // namespace model

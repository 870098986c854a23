/*
 * Converts one filter entry between JSON and a record that can stand for a project, a user, a
 * status or a referenced object, next to the plain texts of the value.
 */
#include "model/assets/entry/attribute_entrie.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::entry {

AttributeEntrie AttributeEntrie::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AttributeEntrie");
    AttributeEntrie record;
    // The four possible targets are read independently, so nothing here ensures that exactly one
    // is set.
    record.project = r.record<Project>("project");
    record.user = r.record<User>("user");
    record.status = r.record<Status>("status");
    record.referencedObject = r.record<ReferencedObject>("referencedObject");
    record.value = r.text("value");
    record.displayValue = r.text("displayValue");
    record.searchValue = r.text("searchValue");
    record.referencedType = r.flag("referencedType");
    return record;
}

boost::json::object AttributeEntrie::toJson() const
{
    // Four conditional records plus four plain fields; an entry that has only a user reaches add
    // five times, not eight.
    JsonWriter w(8);
    if (project)
        w.add("project", project);
    if (user)
        w.add("user", user);
    if (status)
        w.add("status", status);
    if (referencedObject)
        w.add("referencedObject", referencedObject);
    w.add("value", value);
    w.add("displayValue", displayValue);
    w.add("searchValue", searchValue);
    w.add("referencedType", referencedType);
    return w.take();
}

} // namespace model::assets::entry

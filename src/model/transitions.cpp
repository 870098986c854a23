/*
 * Reads a workflow transition, including its target status and screen fields, and writes back just
 * the id and name. Copying and moving overloads run through one template, so the possibly large
 * "fields" object is moved when the caller gives the JSON away. Equality and hash both rest on the
 * id alone.
 */
#include "model/transitions.h"

#include "model/json_answer.h"
#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/props_hash.h"

namespace model {

namespace {

// Gives the id 11 for both 11 and "11". A text such as "11a", or one too large for 64 bits, fails
// the read rather than falling back to -1.
qint64 transitionId(const JsonReader &r)
{
    const boost::json::value *id = r.find("id");
    if (!id)
        return -1;
    if (const OptInt number = JsonReader::wholeNumber(*id))
        return *number;
    const boost::json::string *text = id->if_string();
    if (!text)
        r.fail("id", "a whole number or a text holding one");
    bool ok = false;
    const qint64 parsed = JsonReader::toQString(*text).toLongLong(&ok);
    if (!ok)
        r.fail("id", "a whole number or a text holding one");
    return parsed;
}

// `Json` is deduced as a const reference or a plain value, and passOn uses that to copy or move
// the fields object.
template <class Json>
Transitions readTransition(Json &&json)
{
    const JsonReader r(json, "Transitions");
    Transitions transition;
    transition.id = transitionId(r);
    transition.name = r.text("name");
    transition.description = r.text("description");
    transition.to = r.record<TransitionTo>("to");
    // A "fields" value that is not an object is skipped without an error, and the pointer stays
    // null.
    if (auto *fields = json.as_object().if_contains("fields"); fields && fields->is_object()) {
        transition.fields = std::make_shared<field_meta::IssueTypesFields>(
            keepObject(passOn<Json>(fields->as_object())));
    }
    transition.targetStatus = r.integer("targetStatus");
    transition.hasTransitionView = r.flag("hasTransitionView");
    return transition;
}

} // namespace

Transitions Transitions::fromJson(const boost::json::value &json)
{
    return readTransition(json);
}

Transitions Transitions::fromJson(boost::json::value &&json)
{
    return readTransition(std::move(json));
}

boost::json::object Transitions::toJson() const
{
    return JsonWriter(2).add("id", id).add("name", name).take();
}

// Must use the same member as props(): transitions that compare equal need equal hashes to work as
// keys in a QHash or QSet.
std::size_t qHash(const Transitions &transition, std::size_t seed)
{
    return propsHash(seed, transition.id);
}

} // namespace model

/*
 * Converts an Issue to and from JSON and hashes it. Both fromJson overloads run the same readIssue
 * template, and the kind of argument decides how the "fields" object is handed to Fields.
 */
#include "model/issue.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/props_hash.h"

namespace model {

namespace {

// Json is a const reference type for the copying overload and a plain value type for the moving
// one; passOn<Json> needs that difference, so the argument must be forwarded as it came.
template <class Json>
IssuePtr readIssue(Json &&json)
{
    const JsonReader r(json, "Issue");
    auto issue = std::make_shared<Issue>();
    issue->expand = r.text("expand");
    issue->id = r.text("id");
    issue->color = r.text("color");
    issue->self = r.text("self");
    issue->key = r.text("key");
    // A missing or null member leaves the issue without fields, so holders must check before use.
    if (auto *fields = json.as_object().if_contains("fields"); fields && !fields->is_null())
        issue->fields = Fields::fromJson(passOn<Json>(*fields));
    return issue;
}

} // namespace

IssuePtr Issue::fromJson(const boost::json::value &json)
{
    return readIssue(json);
}

IssuePtr Issue::fromJson(boost::json::value &&json)
{
    return readIssue(std::move(json));
}

boost::json::object Issue::toJson() const
{
    // color, isSelected and extraFields are left out, so they do not survive a round trip.
    return JsonWriter(6)
        .add("expand", expand)
        .add("id", id)
        .add("self", self)
        .add("key", key)
        .add("fields", fields)
        .add("isShowBackButton", isShowBackButton)
        .take();
}

std::size_t qHash(const Issue &issue, std::size_t seed)
{
    // Must cover the same members as props(), or equal issues could hash differently.
    return propsHash(seed, issue.id, issue.key);
}

} // namespace model

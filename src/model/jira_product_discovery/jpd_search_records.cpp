/*
 * Reads the ideas of a search answer and the users, statuses and issue types they refer to. Ideas
 * and their counts accept a null value and come back empty, while the other records hand their
 * value straight to the reader. The template at the end reads a whole map of such records by
 * calling the record's own fromJson on each value. Values of the wrong type are reported through
 * the reader's fail, with the key at fault.
 */
#include "model/jira_product_discovery/jpd_search_records.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/read_error.h"

namespace model::jpd_search {

namespace {

bool isNull(const boost::json::value &json)
{
    return json.is_null();
}

// Separates absence from error: no value gives none, while a value of another type fails. The code
// after fail relies on it not returning, since get_object needs an object.
std::optional<boost::json::object> objectAt(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        r.fail(key, "an object");
    return value->get_object();
}

} // namespace

Comments Comments::fromJson(const boost::json::value &json)
{
    if (isNull(json))
        return {};
    const JsonReader r(json, "Comments");
    return Comments{r.integer("count")};
}

IssueLinks IssueLinks::fromJson(const boost::json::value &json)
{
    if (isNull(json))
        return {};
    const JsonReader r(json, "IssueLinks");
    return IssueLinks{r.integer("count")};
}

// The two counts are read separately, so an idea may have one without the other.
Meta Meta::fromJson(const boost::json::value &json)
{
    if (isNull(json))
        return {};
    const JsonReader r(json, "Meta");
    return Meta{r.record<Comments>("comments"), r.record<IssueLinks>("issueLinks")};
}

JiraProductDiscoveryIssues JiraProductDiscoveryIssues::fromJson(const boost::json::value &json)
{
    if (isNull(json))
        return {};
    const JsonReader r(json, "JiraProductDiscoveryIssues");
    // The fields are kept as raw JSON because their keys and value types vary from idea to idea.
    // Meta starts as none and is filled in below.
    JiraProductDiscoveryIssues idea{r.integer("id"), r.text("key"), objectAt(r, "fields"), std::nullopt};
    // A null "meta" still gives a Meta; only a missing key gives none.
    if (const boost::json::value *meta = r.object().if_contains("meta"))
        idea.meta = Meta::fromJson(*meta);
    return idea;
}

AvatarUrls AvatarUrls::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AvatarUrls");
    return AvatarUrls{r.text("16x16"), r.text("24x24"), r.text("32x32"), r.text("48x48")};
}

JPDUsers JPDUsers::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JPDUsers");
    const boost::json::value *avatars = r.find("avatarUrls");
    // The avatars are dereferenced further down, so a user without them has to be stopped here.
    if (!avatars)
        r.fail("avatarUrls", "an object");
    return JPDUsers{r.text("key"),       r.text("name"),      r.text("displayName"),
                    r.flag("active"),    r.text("accountId"), AvatarUrls::fromJson(*avatars)};
}

// One-way: fromJson expects "avatarUrls" to be an object of sizes, but this writes a single URL,
// so the result cannot be read back as a user.
boost::json::object JPDUsers::toJson() const
{
    return JsonWriter(3).add("accountId", accountId).add("displayName", displayName).add("avatarUrls", avatarUrls.x48).take();
}

JPDIssueType JPDIssueType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JPDIssueType");
    return JPDIssueType{r.text("self"),          r.text("id"),       r.text("description"),
                        r.text("iconUrl"),       r.text("name"),     r.flag("subtask"),
                        r.integer("avatarId"),   r.text("entityId"), r.integer("hierarchyLevel")};
}

JPDStatusCategory JPDStatusCategory::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JPDStatusCategory");
    return JPDStatusCategory{r.text("self"), r.integer("id"), r.text("key"), r.text("colorName"), r.text("name")};
}

JPDStatus JPDStatus::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JPDStatus");
    return JPDStatus{r.text("self"), r.text("description"), r.text("iconUrl"),
                     r.text("name"), r.text("id"),          r.record<JPDStatusCategory>("statusCategory")};
}

// A map {"a": {...}, "b": {...}} gives two records, a's first. The keys are dropped, so a caller
// that needs an identifier must take it from the record.
template <class T>
QList<T> readMapValues(const boost::json::value &answer, std::string_view key)
{
    const JsonReader r(answer, "JPDSearchAnswer");
    QList<T> values;
    const boost::json::value *map = r.find(key);
    if (!map)
        return values;
    if (!map->is_object())
        r.fail(key, "an object");
    values.reserve(qsizetype(map->get_object().size()));
    for (const auto &entry : map->get_object()) {
        // Checked before the record is read, so that the error names the map instead of the record
        // type.
        if (!entry.value().is_object())
            r.fail(key, "objects as values");
        values.append(T::fromJson(entry.value()));
    }
    return values;
}

// The template's body is in this source file, so other sources can link only to the types
// instantiated here. Reading a map of another record type needs one more line.
template QList<JPDUsers> readMapValues<JPDUsers>(const boost::json::value &, std::string_view);
template QList<JPDStatus> readMapValues<JPDStatus>(const boost::json::value &, std::string_view);
template QList<JPDIssueType> readMapValues<JPDIssueType>(const boost::json::value &, std::string_view);

} // namespace model::jpd_search

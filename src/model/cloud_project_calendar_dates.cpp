/*
 * Digs two field ids out of a deeply nested answer. The helpers pass null along, so a break
 * anywhere in the path ends as an absent id.
 */
#include "model/cloud_project_calendar_dates.h"

#include "model/json_reader.h"

namespace model {

namespace {

// Null in gives null out, which lets calls be nested without checks: if "jira" is not an object,
// the lookup of "jiraCalendar" gives null too.
const boost::json::value *member(const boost::json::value *value, std::string_view key)
{
    const auto *object = value ? value->if_object() : nullptr;
    return object ? object->if_contains(key) : nullptr;
}

OptString fieldId(const boost::json::value *calendar, std::string_view field)
{
    const auto *id = member(member(calendar, field), "fieldId");
    // An id that is not a JSON string counts as absent.
    return id && id->is_string() ? OptString(JsonReader::toQString(id->get_string())) : std::nullopt;
}

} // namespace

CloudProjectCalendarDates CloudProjectCalendarDates::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CloudProjectCalendarDates");
    const auto *calendar = member(member(r.find("data"), "jira"), "jiraCalendar");
    return CloudProjectCalendarDates{fieldId(calendar, "startDateField"), fieldId(calendar, "endDateField")};
}

} // namespace model

/*
 * Builds the records behind the detail rows from JSON through JsonReader. Each fromJson opens a
 * reader under the record's name, reads some keys for their type check alone and returns the
 * values it keeps. Nested records and lists are read the same way, and nothing here catches a read
 * error, so it passes to the caller.
 */
#include "screens/issue_details_screen/common_functions/detail_values.h"

#include "model/json_reader.h"

using model::JsonReader;

namespace detail_values {

namespace {

/// A point in time: every member is checked, none is kept.
void checkStartTime(const JsonReader &owner, std::string_view key)
{
    // A missing point in time is accepted; one that is present has its four members checked.
    const boost::json::value *value = owner.find(key);
    if (!value)
        return;
    const JsonReader r(*value, "StartTime");
    r.text("iso8601");
    r.text("jira");
    r.text("friendly");
    r.integer("epochMillis");
}

void checkLinks(const JsonReader &owner)
{
    if (const boost::json::value *value = owner.find("_links")) {
        const JsonReader r(*value, "Links");
        r.text("self");
    }
}

} // namespace

GoalDuration GoalDuration::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "GoalDuration");
    // Called for its check alone: a text under "millis" fails the record although the number is
    // dropped.
    r.integer("millis");
    return GoalDuration{r.text("friendly")};
}

OngoingCycle OngoingCycle::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "OngoingCycle");
    checkStartTime(r, "startTime");
    checkStartTime(r, "breachTime");
    r.flag("withinCalendarHours");
    // Read as a whole record and dropped, so the members of the elapsed time are checked too.
    r.record<GoalDuration>("elapsedTime");
    OngoingCycle cycle;
    cycle.breached = r.flag("breached");
    cycle.paused = r.flag("paused");
    cycle.goal = r.record<GoalDuration>("goalDuration");
    cycle.remaining = r.record<GoalDuration>("remainingTime");
    return cycle;
}

// Differs from a running cycle in checking "stopTime" in place of "breachTime" and in having no
// "paused" or "withinCalendarHours".
CompletedCycle CompletedCycle::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CompletedCycles");
    checkStartTime(r, "startTime");
    checkStartTime(r, "stopTime");
    r.record<GoalDuration>("elapsedTime");
    CompletedCycle cycle;
    cycle.breached = r.flag("breached");
    cycle.goal = r.record<GoalDuration>("goalDuration");
    cycle.remaining = r.record<GoalDuration>("remainingTime");
    return cycle;
}

SlaValues SlaValues::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SlaValues");
    checkLinks(r);
    SlaValues values;
    values.id = r.text("id");
    values.name = r.text("name");
    values.ongoingCycle = r.record<OngoingCycle>("ongoingCycle");
    // Kept as an optional, so a caller has to test for the list before walking it.
    values.completedCycles = r.optionalList<CompletedCycle>("completedCycles");
    return values;
}

SlaResponse SlaResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SlaResponse");
    r.integer("start");
    r.integer("limit");
    r.flag("isLastPage");
    // The braces fill the members by position, so the order must stay size, then values.
    return SlaResponse{r.integer("size"), r.optionalList<SlaValues>("values")};
}

RelatedArticle RelatedArticle::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "RelatedArticle");
    for (const char *key : {"appLinkUrl", "bodyTextHighlights", "portalName", "spaceKey", "appLinkId"})
        r.text(key);
    r.flag("shareable");
    return RelatedArticle{r.text("id"), r.text("title"), r.text("url")};
}

RelatedArticlesResponse RelatedArticlesResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "RelatedArticlesResponse");
    // A plain list rather than an optional one: the record cannot tell an absent "results" from an
    // empty one.
    return RelatedArticlesResponse{r.list<RelatedArticle>("results")};
}

CustomField CustomField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CustomField");
    r.text("self");
    r.flag("disabled");
    return CustomField{r.text("id"), r.text("value")};
}

OptionWithChild OptionWithChild::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "OptionWithChild");
    r.text("self");
    r.flag("disabled");
    OptionWithChild option;
    option.value = r.text("value");
    option.id = r.text("id");
    // Calls itself once per level: "Europe" holding "France" holding "Paris" gives three linked
    // options, the last with a null child. The child sits behind a pointer because a type cannot
    // contain itself by value.
    if (const boost::json::value *child = r.find("child"))
        option.child = std::make_shared<const OptionWithChild>(fromJson(*child));
    return option;
}

Security Security::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Security");
    r.text("self");
    r.text("description");
    return Security{r.text("id"), r.text("name")};
}

TempoAccountField TempoAccountField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TempoAccountField");
    r.text("self");
    // All three members are of one type, so swapping two of these reads would still compile and
    // mix up the values unnoticed.
    return TempoAccountField{r.text("id"), r.text("key"), r.text("name")};
}

} // namespace detail_values

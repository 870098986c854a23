/*
 * Reads one plan from a Cloud or Server answer, or from the record's own JSON, into a single form.
 * Where the sources name a member differently, the helpers from tempo_reads try the names in order
 * and the first one present wins. The shape decides just where the plan item's type comes from.
 * toJson writes one fixed set of names, which fromJson accepts as the last or only choice.
 */
#include "model/tempo_responses/tempo_plan_allocation.h"

#include "model/json_writer.h"
#include "model/tempo_responses/tempo_reads.h"

namespace model {

namespace {

using namespace tempo_reads;

// Gives none for a missing member but fails on a wrong type, so the text "3600" is an error.
// Integers and fractions both become double: 27000 gives 27000.0.
std::optional<double> realNumber(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_number())
        r.fail(key, "a number");
    return value->to_number<double>();
}

} // namespace

TempoPlanAllocation TempoPlanAllocation::fromJson(const boost::json::value &json, const TempoShape &shape)
{
    const JsonReader r(json, "TempoPlanAllocation");
    TempoPlanAllocation plan;
    // The name "id" goes first; "allocationId" is the name that toJson writes, so it serves when
    // the record's own JSON is read.
    plan.allocationId = firstInteger(r, {"id", "allocationId"});
    // The servers send "assignee"; the record's own JSON names it "assigneeKey".
    plan.assigneeKey = r.find("assignee") ? r.anyValue("assignee") : r.anyValue("assigneeKey");
    plan.assigneeType = r.text("assigneeType");
    plan.planItemId = r.integer("planItemId");
    plan.planItem = object(r, "planItem");
    // On Cloud the type sits inside planItem, so planItem must be read before this step; without
    // it the type is none. On Server it is a member of the plan itself.
    if (shape.isCloud)
        plan.planItemType = plan.planItem ? JsonReader(*plan.planItem, "planItem").text("type") : std::nullopt;
    else
        plan.planItemType = r.text("planItemType");
    plan.planItemInfo = r.record<TempoPlan>("planItemInfo");
    plan.description = firstText(r, {"description", "planDescription"});
    plan.day = r.text("day");
    // The key's presence decides, even when it holds null.
    plan.plannedSecondsPerDay = realNumber(r, r.object().contains("plannedSecondsPerDay") ? "plannedSecondsPerDay"
                                                                                          : "timePlannedSeconds");
    plan.secondsPerDay = r.integer("secondsPerDay");
    plan.includeNonWorkingDays = r.flag("includeNonWorkingDays");
    // The last names are the record's own JSON, so a plan handed on as JSON keeps its days.
    plan.start = firstText(r, {"startDate", "planStart", "start"});
    plan.startTime = firstText(r, {"startTime", "planStartTime"});
    // If both "planEnd" and "end" are present without "endDate", the value of "planEnd" is used
    // and "end" is not looked at.
    plan.end = firstText(r, {"endDate", "planEnd", "end"});
    plan.location = r.record<TempoLocation>("location");
    return plan;
}

boost::json::object TempoPlanAllocation::toJson() const
{
    // JSON has no optional values, so an absent planItem or plannedSecondsPerDay is written as
    // null and its key stays in the object.
    return JsonWriter(15)
        .add("allocationId", allocationId)
        .add("assigneeKey", assigneeKey)
        .add("assigneeType", assigneeType)
        .add("planItemInfo", planItemInfo)
        .add("planItem", planItem ? boost::json::value(*planItem) : boost::json::value())
        .add("planItemId", planItemId)
        .add("plannedSecondsPerDay",
             plannedSecondsPerDay ? boost::json::value(*plannedSecondsPerDay) : boost::json::value())
        .add("planItemType", planItemType)
        .add("description", description)
        .add("day", day)
        .add("secondsPerDay", secondsPerDay)
        .add("includeNonWorkingDays", includeNonWorkingDays)
        .add("start", start)
        .add("startTime", startTime)
        .add("end", end)
        .take();
}

} // namespace model

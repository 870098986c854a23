/*
 * Builds the data of a Tempo plan and writes it as the JSON body of a request. The data comes
 * either from the Plan Time form or from onDay, which puts an existing plan on a single day;
 * toJson then chooses between two sets of field names, one for cloud and one for other sites.
 */
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plan_data.h"

#include "model/tempo_responses/tempo_plan_allocation.h"

namespace json = boost::json;

namespace {

// Missing text is written as an explicit null, so the field is still present in the body.
json::value planTextOrNull(const std::optional<QString> &text)
{
    return text ? json::value(text->toStdString()) : json::value(nullptr);
}

// The plan's own id comes first, then the one in the item's details; with neither the text is
// empty.
QString planItemIdOf(const model::TempoPlanAllocation &plan)
{
    if (plan.planItemId)
        return QString::number(*plan.planItemId);
    if (plan.planItemInfo && plan.planItemInfo->id)
        return QString::number(*plan.planItemInfo->id);
    return {};
}

} // namespace

TempoPlanData TempoPlanData::onDay(const model::TempoPlanAllocation &plan, QDate day, const QString &assignee)
{
    TempoPlanData data;
    const QString text = day.toString(QStringLiteral("yyyy-MM-dd"));
    data.allocationId = plan.allocationId;
    data.assigneeKey = assignee;
    // Day, start and end all get the same date, so a plan that spanned several days shrinks to
    // this one while keeping its allocation id and its seconds per day.
    data.day = text;
    data.start = text;
    data.end = text;
    data.description = plan.description;
    data.includeNonWorkingDays = plan.includeNonWorkingDays;
    data.planItemId = planItemIdOf(plan);
    data.planItemType = plan.planItemType.value_or(QString());
    data.secondsPerDay = plan.secondsPerDay ? *plan.secondsPerDay : qint64(plan.plannedSecondsPerDay.value_or(0));
    return data;
}

json::object TempoPlanData::toJson(bool cloud) const
{
    json::object body;
    // The cloud body has no allocation id or separate day. For an edit the adapter passes the
    // plan's id to the call beside the body.
    if (cloud) {
        body["assigneeId"] = assigneeKey.toStdString();
        body["assigneeType"] = "USER";
        body["description"] = planTextOrNull(description);
        body["endDate"] = end.toStdString();
        body["includeNonWorkingDays"] = true;
        body["planItemId"] = planItemId.toStdString();
        body["planItemType"] = planItemType.toStdString();
        body["plannedSecondsPerDay"] = secondsPerDay;
        body["startDate"] = start.toStdString();
        return body;
    }
    // A new plan has no allocation id yet and sends null here.
    body["allocationId"] = allocationId ? json::value(*allocationId) : json::value(nullptr);
    body["assigneeKey"] = assigneeKey.toStdString();
    body["day"] = day.toStdString();
    body["description"] = planTextOrNull(description);
    body["end"] = end.toStdString();
    body["includeNonWorkingDays"] = includeNonWorkingDays ? json::value(*includeNonWorkingDays) : json::value(nullptr);
    body["planApproval"] = nullptr;
    body["planItemId"] = planItemId.toStdString();
    body["planItemType"] = planItemType.toStdString();
    body["secondsPerDay"] = secondsPerDay;
    body["start"] = start.toStdString();
    return body;
}

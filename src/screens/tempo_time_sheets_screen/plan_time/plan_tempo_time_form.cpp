/*
 * Holds what the Plan Time form contains while open and turns it into a plan to send. The
 * constructor fills three field sets, two for the tabs of a new plan and one for an edit, and
 * every later edit goes to the set that active() selects. Planned time is kept as text and becomes
 * seconds only on submission, which runs the checks in a fixed order, splits a total over the days
 * and returns either the first alert or the finished data. An edit is recognised solely by the
 * plan given at construction, so a form never changes between adding and editing.
 */
#include "screens/tempo_time_sheets_screen/plan_time/plan_tempo_time_form.h"

#include "app_util/duration_text.h"
#include "screens/tempo_time_sheets_screen/pickers/picker_values.h"

namespace {

const QString kPlanDay = QStringLiteral("yyyy-MM-dd");

// Reads only the first ten characters, so "2024-03-05T09:30:00" gives "2024-03-05". Missing or
// unreadable text gives none.
std::optional<QString> planDayOf(const std::optional<QString> &text)
{
    const QDate day = text ? QDate::fromString(text->left(10), kPlanDay) : QDate();
    return day.isValid() ? std::optional(day.toString(kPlanDay)) : std::nullopt;
}

// The whole text must be a day here, unlike in planDayOf. None gives an invalid date, which
// callers test with isValid.
QDate planDateOf(const std::optional<QString> &text)
{
    return text ? QDate::fromString(*text, kPlanDay) : QDate();
}

// Compares with the exact text "0h". An emptied field needs no test of its own, since
// setPlannedTime stores it as none.
bool planTimeEmpty(const std::optional<QString> &text)
{
    return !text || *text == QLatin1String("0h");
}

TempoFormAlert planAlert(const char *key, const char *english)
{
    return {QString::fromLatin1(key), QString::fromLatin1(english)};
}

const TempoFormAlert kNoIssue = planAlert("pleaseChooseATicket", "Please select an issue.");
const TempoFormAlert kNoProject = planAlert("pleaseSelectAProject", "Please select an project.");
const TempoFormAlert kInvalidTime = planAlert("invalidTimeSpentLogWorkWarning", "Invalid time duration enterred.");

} // namespace

PlanTempoTimeForm::PlanTempoTimeForm(const Opening &opening, QDate today, const QString &baseUrl)
    : m_plan(opening.plan)
{
    // All sets start on today, so an edited plan whose own start can't be read still has a date.
    for (PlanFields &fields : m_fields)
        fields.date = today.toString(kPlanDay);
    // The opener's day concerns new plans only; the edit set takes its date from the plan below.
    if (opening.date) {
        m_fields[IssueTab].date = opening.date->toString(kPlanDay);
        m_fields[ProjectTab].date = opening.date->toString(kPlanDay);
    }
    // A given plan takes precedence: the opener's issue is used only when there is none.
    if (!m_plan) {
        if (opening.issue) {
            m_issue = *opening.issue;
            m_issue->iconUrl = picker_values::iconOnSite(m_issue->iconUrl, baseUrl);
            m_issue->isFavorite = false;
        }
        return;
    }
    const model::TempoPlanAllocation &plan = *m_plan;
    // The id inside the item's details comes first, then the plan's own planItemId; both are
    // numbers and are kept as text like the pickers' ids.
    const std::optional<QString> itemId = plan.planItemInfo && plan.planItemInfo->id
                                              ? std::optional(QString::number(*plan.planItemInfo->id))
                                          : plan.planItemId ? std::optional(QString::number(*plan.planItemId))
                                                            : std::nullopt;
    if (plan.planItemInfo && planType() == QLatin1String("ISSUE")) {
        const model::TempoPlan &info = *plan.planItemInfo;
        m_issue = TempoLogTimeIssue{info.key.value_or(QString()), info.summary, picker_values::iconOnSite(info.iconUrl, baseUrl),
                                    itemId, false};
    } else if (plan.planItemInfo && planType() == QLatin1String("PROJECT")) {
        // The plan's own project, so that the edit can be saved without picking it again.
        const model::TempoPlan &info = *plan.planItemInfo;
        const QString avatar = info.avatarUrls.value(QStringLiteral("48x48"));
        m_project = TempoLogTimeIssue{info.key.value_or(QString()), info.name,
                                      avatar.isEmpty() ? std::nullopt : picker_values::iconOnSite(avatar, baseUrl), itemId, false};
    }
    PlanFields &edit = m_fields[Edit];
    edit.description = plan.description;
    // These are seconds for one day, which is why the mode can stay at its default "Per day".
    // Dividing as double keeps the minutes: 5400 seconds give 1.5 hours, where whole numbers would
    // give 1.
    const qint64 seconds = plan.secondsPerDay ? *plan.secondsPerDay : qint64(plan.plannedSecondsPerDay.value_or(0));
    edit.plannedTime = DurationText::convertToHoursAndMinutes(double(seconds) / 3600);
    // An unreadable start keeps the today set above, while an unreadable end leaves the end day
    // empty.
    if (const std::optional<QString> start = planDayOf(plan.start))
        edit.date = start;
    edit.endDate = planDayOf(plan.end);
    // Compares days, not the raw texts, so two different times on one day do not make a period.
    edit.period = planDayOf(plan.start) != planDayOf(plan.end);
    edit.includeNonWorkingDays = plan.includeNonWorkingDays.value_or(false);
}

QString PlanTempoTimeForm::planType() const
{
    return m_plan ? m_plan->planItemType.value_or(QString()) : QString();
}

// Ignores every call for an edited plan and any number that is not a tab. This keeps active()
// within the three sets that activeFields indexes.
void PlanTempoTimeForm::setTab(int tab)
{
    if (!isEdit() && (tab == IssueTab || tab == ProjectTab))
        m_tab = tab;
}

void PlanTempoTimeForm::setPlannedTime(const QString &text)
{
    PlanFields &fields = activeFields();
    if (text.isEmpty()) {
        fields.plannedTime.reset();
        return;
    }
    // "1.5" parses as a number and is stored as its hours-and-minutes text; "1h 30m" does not and
    // is stored as typed, to be judged on submission.
    const std::optional<double> hours = DurationText::tryParseDouble(text);
    fields.plannedTime = hours ? DurationText::convertToHoursAndMinutes(*hours) : text;
}

// The end day counts too, hence the one added to the difference. A total of 28800 seconds from the
// 4th to the 8th has a difference of 4 and gives 28800 / 5 = 5760 a day; the division drops any
// remainder. Without an end, or with both on one day, the planned time is returned whole.
std::optional<qint64> PlanTempoTimeForm::secondsPerDay(qint64 planned, QDate start, std::optional<QDate> end, bool total)
{
    const qint64 days = end ? start.daysTo(*end) : 0;
    if (days < 0)
        return std::nullopt;
    if (days > 0 && total)
        return planned / (days + 1);
    return planned;
}

std::variant<TempoFormAlert, TempoPlanData> PlanTempoTimeForm::submission(const QString &assignee)
{
    // Changes the stored fields as well as reading them, since the planned time is trimmed in
    // place below.
    PlanFields &fields = activeFields();
    const QString type = planType();
    if (isEdit()) {
        if (type == QLatin1String("ISSUE") && !m_issue)
            return kNoIssue;
        if (type == QLatin1String("PROJECT") && !m_project)
            return kNoProject;
        if (planTimeEmpty(fields.plannedTime))
            return kInvalidTime;
    } else {
        // On the Project tab the time is checked before the project, so a form missing both
        // reports the time first. An edit checks its item first for either kind.
        if (active() == IssueTab && !m_issue)
            return kNoIssue;
        if (planTimeEmpty(fields.plannedTime))
            return kInvalidTime;
        if (active() == ProjectTab && !m_project)
            return kNoProject;
    }
    const QDate start = planDateOf(fields.date);
    if (!start.isValid())
        return planAlert("pleaseSelectADate", "Please select a date.");
    if (fields.plannedTime)
        fields.plannedTime = tempo_worklog_body::trimmed(*fields.plannedTime);
    // Every set's text is checked, so an invalid one left on the other tab stops it too;
    // the blank the form itself puts after whole hours is no fault there.
    for (const PlanFields &set : m_fields) {
        if (!DurationText::isDurationText(tempo_worklog_body::trimmed(set.plannedTime.value_or(QStringLiteral("0h")))))
            return kInvalidTime;
    }
    const std::optional<qint64> planned = DurationText::termSeconds(fields.plannedTime.value_or(QStringLiteral("0h")));
    if (!planned)
        return kInvalidTime;
    const QDate chosenEnd = planDateOf(fields.endDate);
    // An end day that is empty or unreadable is passed as none, which means a plan of a single
    // day.
    const std::optional<qint64> perDay =
        secondsPerDay(*planned, start, chosenEnd.isValid() ? std::optional(chosenEnd) : std::nullopt,
                      fields.mode == QLatin1String("Total"));
    if (!perDay)
        return planAlert("endDateCantBeBeforeStartDate", "End date can't be before the start date.");

    TempoPlanData data;
    data.assigneeKey = assignee;
    data.start = start.toString(kPlanDay);
    data.day = data.start;
    data.end = (chosenEnd.isValid() ? chosenEnd : start).toString(kPlanDay);
    data.description = fields.description;
    data.includeNonWorkingDays = fields.includeNonWorkingDays;
    const bool forProject = isEdit() ? type == QLatin1String("PROJECT") : active() == ProjectTab;
    const std::optional<TempoLogTimeIssue> &item = forProject ? m_project : m_issue;
    // An issue from the picker may have no id yet. The text is then empty, and sendPlan looks the
    // id up before it builds the body.
    data.planItemId = item ? item->id.value_or(QString()) : QString();
    data.secondsPerDay = *perDay;
    // Only an edit carries an allocation id. It also keeps the plan's own type, while a new plan
    // takes its type from the tab.
    if (isEdit()) {
        data.allocationId = m_plan->allocationId;
        data.planItemType = type;
    } else {
        data.planItemType = forProject ? QStringLiteral("PROJECT") : QStringLiteral("ISSUE");
    }
    return data;
}

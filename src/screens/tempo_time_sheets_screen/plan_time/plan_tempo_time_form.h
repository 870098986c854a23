#pragma once

#include "model/tempo_responses/tempo_plan_allocation.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_worklog_body.h"
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plan_data.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <variant>

/// The values of one of the Plan Time form's field sets.
struct PlanFields
{
    std::optional<QString> description;
    bool period = false;
    bool includeNonWorkingDays = false;
    /// "yyyy-MM-dd".
    std::optional<QString> date;
    std::optional<QString> endDate;
    std::optional<QString> plannedTime;
    /// "Per day" or "Total".
    QString mode = QStringLiteral("Per day");

    bool operator==(const PlanFields &) const = default;
};

/// The Plan Time form while it is open: the Issue and Project tabs of a new plan
/// or the one set of an edited plan, the prefill from what the opener gave, and
/// the submission's checks, split and body.
class PlanTempoTimeForm
{
public:
    enum Group { IssueTab = 0, ProjectTab = 1, Edit = 2 };

    struct Opening
    {
        std::optional<TempoLogTimeIssue> issue;
        std::optional<model::TempoPlanAllocation> plan;
        std::optional<QDate> date;
    };

    /// `today` in the account's zone; `baseUrl` completes relative icons.
    PlanTempoTimeForm(const Opening &opening, QDate today, const QString &baseUrl);

    bool isEdit() const { return m_plan.has_value(); }
    /// The edited plan's "ISSUE" or "PROJECT"; empty for a new plan.
    QString planType() const;
    const std::optional<model::TempoPlanAllocation> &plan() const { return m_plan; }

    int tab() const { return m_tab; }
    void setTab(int tab);
    Group active() const { return isEdit() ? Edit : Group(m_tab); }
    const PlanFields &fields(Group group) const { return m_fields.at(group); }
    PlanFields &activeFields() { return m_fields.at(active()); }

    const std::optional<TempoLogTimeIssue> &issue() const { return m_issue; }
    const std::optional<TempoLogTimeIssue> &project() const { return m_project; }
    void setIssue(std::optional<TempoLogTimeIssue> issue) { m_issue = std::move(issue); }
    void setProject(std::optional<TempoLogTimeIssue> project) { m_project = std::move(project); }

    /// A bare number becomes its hours-and-minutes text as it is typed.
    void setPlannedTime(const QString &text);

    /// The first failing check in the submission's order, or the body without its
    /// plan item type (the caller knows it once the issue's id is there).
    std::variant<TempoFormAlert, TempoPlanData> submission(const QString &assignee);

    /// The planned seconds spread over the days from `start` to `end`: a total over
    /// every calendar day, or the same per day; none when the end is before the start.
    static std::optional<qint64> secondsPerDay(qint64 planned, QDate start, std::optional<QDate> end, bool total);

private:
    std::optional<model::TempoPlanAllocation> m_plan;
    std::array<PlanFields, 3> m_fields;
    std::optional<TempoLogTimeIssue> m_issue;
    std::optional<TempoLogTimeIssue> m_project;
    int m_tab = 0;
};

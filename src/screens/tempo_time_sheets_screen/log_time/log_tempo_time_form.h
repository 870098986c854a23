#pragma once

#include "model/tempo_responses/tempo_plan_allocation.h"
#include "model/tempo_responses/tempo_work_log.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_worklog_body.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <boost/json/value.hpp>

#include <optional>

/// The values of the Log Time form while it is open and the rules that tie them
/// together: the prefill from what the opener gave, the durations tidied when a
/// field is left, and the From/To times against Worked.
class LogTempoTimeForm
{
public:
    /// What the opener hands over; an issue wins over a plan, a plan over a worklog.
    struct Opening
    {
        std::optional<TempoLogTimeIssue> issue;
        std::optional<model::TempoPlanAllocation> plan;
        std::optional<model::TempoWorkLog> worklog;
        std::optional<QDate> date;
    };

    /// `now` is the account's local time; `baseUrl` completes a plan's relative icon.
    LogTempoTimeForm(const Opening &opening, const QDateTime &now, const QString &baseUrl);

    /// The issue key the load asks about.
    QString loadKey() const { return m_loadKey; }
    bool isEdit() const { return m_worklog.has_value(); }
    bool fromPlan() const { return m_fromPlan; }
    const std::optional<model::TempoWorkLog> &worklog() const { return m_worklog; }

    const TempoWorklogForm &values() const { return m_values; }
    QTime endTime() const { return m_endTime; }
    bool period() const { return m_period; }

    /// A time of day as the form shows it ("9:00 AM").
    static QString timeText(QTime time);
    /// Seconds in the display form ("1h 30m", "2h ").
    static QString displayOf(qint64 seconds);

    void setIssue(std::optional<TempoLogTimeIssue> issue) { m_values.issue = std::move(issue); }
    void setDescription(const QString &text) { m_values.description = text; }
    /// An empty day clears the field.
    void setDate(const QString &day) { m_values.date = day.isEmpty() ? std::nullopt : std::optional(day); }
    void setEndDate(const QString &day) { m_values.endDate = day.isEmpty() ? std::nullopt : std::optional(day); }
    void setPeriod(bool on) { m_period = on; }
    void setWorker(const QString &identity) { m_values.worker = identity; }
    /// Billable follows Worked, and To moves to From plus Worked.
    void setWorked(const QString &text);
    void setBillable(const QString &text) { m_values.billable = text; }
    void setRemainingEstimate(const QString &text) { m_values.remainingEstimate = text; }
    /// Worked, Billable and Remaining Estimate as the submission trimmed them.
    void keepDurations(const TempoWorklogForm &trimmed);
    /// A bare number becomes its display form, then as setWorked.
    void finishWorked();
    void finishBillable();
    void finishRemainingEstimate();
    /// A picked From or To time; Worked follows when From is before To, else
    /// Worked becomes 0h and From takes To.
    void pickFrom(QTime time);
    void pickTo(QTime time);
    void clearFrom(QTime now) { m_values.startTime = now; }
    void clearTo(QTime now) { m_endTime = now; }

    /// The attributes of the first loaded state; an edited worklog's values are
    /// copied into them. Later calls change nothing.
    void takeAttributes(const boost::json::array &attributes, bool cloud);
    bool attributesReady() const { return m_attributesReady; }
    /// A choice (null clears it) for the attribute at `index`.
    void chooseAttribute(qsizetype index, boost::json::value value);

private:
    static std::optional<QString> displayed(const std::optional<QString> &text);
    void timesFromWorked();
    void startAt(std::optional<QString> text, const char *pattern, qint64 seconds, QTime now);

    TempoWorklogForm m_values;
    QTime m_endTime;
    bool m_period = false;
    bool m_fromPlan = false;
    bool m_attributesReady = false;
    QString m_loadKey;
    std::optional<model::TempoWorkLog> m_worklog;
};

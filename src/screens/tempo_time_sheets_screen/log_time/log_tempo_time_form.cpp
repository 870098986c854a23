/*
 * Holds the values of the open form and keeps its times and durations in step. The constructor
 * prefills from a single source, and later edits go through the setters. A change to Worked moves
 * To, while a picked From or To rewrites Worked. Typed durations stay as entered until a finish
 * method tidies them. The attributes come later through takeAttributes, and each choice is stored
 * inside its attribute as "chosenValue".
 */
#include "screens/tempo_time_sheets_screen/log_time/log_tempo_time_form.h"

#include "app_util/duration_text.h"
#include "screens/tempo_time_sheets_screen/pickers/picker_values.h"

#include <QLocale>

namespace json = boost::json;

namespace {

const QString kFormDay = QStringLiteral("yyyy-MM-dd");

QString planIdText(const std::optional<qint64> &id)
{
    return id ? QString::number(*id) : QString();
}

// A null pointer or a value that is not a string gives an empty text, so lookups can be chained
// without checks between them.
QString jsonText(const json::value *value)
{
    return value && value->is_string() ? QString::fromUtf8(value->get_string().c_str()) : QString();
}

// The result points into `value`, so it is usable only while that value lives unchanged.
const json::value *memberOf(const json::value &value, std::string_view name)
{
    return value.is_object() ? value.as_object().if_contains(name) : nullptr;
}

} // namespace

LogTempoTimeForm::LogTempoTimeForm(const Opening &opening, const QDateTime &now, const QString &baseUrl)
{
    m_values.date = (opening.date ? *opening.date : now.date()).toString(kFormDay);
    // Seconds are dropped, so the start counts in whole minutes, as pickFrom does.
    m_values.startTime = QTime(now.time().hour(), now.time().minute());
    m_endTime = m_values.startTime;
    if (opening.issue) {
        m_values.issue = opening.issue;
        m_loadKey = opening.issue->key;
        return;
    }
    if (opening.plan) {
        const model::TempoPlanAllocation &plan = *opening.plan;
        m_fromPlan = true;
        // A plan for anything but an issue leaves the issue unset, yet still fills the times,
        // description and durations.
        if (plan.planItemType == QLatin1String("ISSUE") && plan.planItemInfo) {
            const model::TempoPlan &info = *plan.planItemInfo;
            m_values.issue = TempoLogTimeIssue{info.key.value_or(QString()), info.summary,
                                               picker_values::iconOnSite(info.iconUrl, baseUrl), planIdText(info.id), false};
        }
        const qint64 perDay = plan.secondsPerDay.value_or(0);
        startAt(plan.startTime.value_or(QStringLiteral("00:00")), "HH:mm", perDay, m_values.startTime);
        // The plan's day replaces the one set above; an unreadable day becomes today.
        const QDate start = QDate::fromString(plan.start.value_or(QString()), kFormDay);
        m_values.date = (start.isValid() ? start : now.date()).toString(kFormDay);
        m_values.description = plan.description.value_or(QString());
        m_values.worked = displayOf(perDay);
        m_values.billable = m_values.worked;
        return;
    }
    if (opening.worklog) {
        const model::TempoWorkLog &worklog = *opening.worklog;
        // Keeping the worklog makes isEdit true and lets takeAttributes restore its chosen values
        // later.
        m_worklog = worklog;
        if (worklog.issue) {
            const model::TempoIssue &issue = *worklog.issue;
            const QString icon = issue.issueType ? jsonText(issue.issueType->if_contains("iconUrl")) : QString();
            m_values.issue = TempoLogTimeIssue{issue.key.value_or(QString()), issue.summary, icon, planIdText(issue.id), false};
            m_loadKey = issue.key.value_or(QString());
        }
        const qint64 spent = worklog.timeSpentSeconds.value_or(0);
        startAt(worklog.startTime.value_or(QStringLiteral("00:00:00")), "HH:mm:ss", spent, m_values.startTime);
        // Only the first ten characters, the day, are read, so a time after them does not matter.
        // An unreadable day keeps the date set above.
        const QDate started = QDate::fromString(worklog.started.value_or(QString()).left(10), kFormDay);
        if (started.isValid())
            m_values.date = started.toString(kFormDay);
        m_values.description = worklog.comment.value_or(QString());
        m_values.worked = displayOf(spent);
        m_values.billable = displayOf(worklog.billableSeconds.value_or(0));
    }
}

void LogTempoTimeForm::startAt(std::optional<QString> text, const char *pattern, qint64 seconds, QTime now)
{
    const QTime start = QTime::fromString(text.value_or(QString()), QString::fromLatin1(pattern));
    m_values.startTime = start.isValid() ? start : now;
    // The remainder keeps the cast within int, and the clock wraps: 23:00 plus 7200 seconds gives
    // 01:00.
    m_endTime = m_values.startTime.addSecs(static_cast<int>(seconds % 86400));
}

QString LogTempoTimeForm::timeText(QTime time)
{
    // The fixed locale keeps AM and PM in English whatever the app's language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QStringLiteral("h:mm AP"));
}

QString LogTempoTimeForm::displayOf(qint64 seconds)
{
    return DurationText::convertToHoursAndMinutes(static_cast<double>(seconds) / 3600.0);
}

// A text that does not parse as a number is returned as typed; "1.5" becomes "1h 30m".
std::optional<QString> LogTempoTimeForm::displayed(const std::optional<QString> &text)
{
    const std::optional<double> hours = DurationText::tryParseDouble(text.value_or(QStringLiteral("0h")));
    return hours ? std::optional(DurationText::convertToHoursAndMinutes(*hours)) : text;
}

void LogTempoTimeForm::timesFromWorked()
{
    // Missing or unreadable text counts as zero seconds, which puts To on From.
    const qint64 seconds = DurationText::convertTimeStringToSeconds(m_values.worked.value_or(QStringLiteral("0h"))).value_or(0);
    // The time of day wraps at midnight.
    m_endTime = m_values.startTime.addSecs(static_cast<int>(seconds % 86400));
}

void LogTempoTimeForm::setWorked(const QString &text)
{
    m_values.worked = text;
    // A Billable typed separately is overwritten by the next change of Worked.
    m_values.billable = text;
    timesFromWorked();
}

// Assigns the fields directly rather than through setWorked, so Billable keeps its own value and
// To does not move.
void LogTempoTimeForm::keepDurations(const TempoWorklogForm &trimmed)
{
    m_values.worked = trimmed.worked;
    m_values.billable = trimmed.billable;
    m_values.remainingEstimate = trimmed.remainingEstimate;
}

void LogTempoTimeForm::finishWorked()
{
    m_values.worked = displayed(m_values.worked);
    m_values.billable = m_values.worked;
    timesFromWorked();
}

void LogTempoTimeForm::finishBillable()
{
    m_values.billable = displayed(m_values.billable);
}

void LogTempoTimeForm::finishRemainingEstimate()
{
    m_values.remainingEstimate = displayed(m_values.remainingEstimate);
}

void LogTempoTimeForm::pickFrom(QTime time)
{
    m_values.startTime = time;
    const int start = time.msecsSinceStartOfDay() / 60000;
    const int end = m_endTime.msecsSinceStartOfDay() / 60000;
    if (start < end) {
        m_values.worked = DurationText::convertToHoursAndMinutes((end - start) / 60.0);
    } else {
        m_values.worked = QStringLiteral("0h");
        m_values.startTime = m_endTime;
    }
}

// To must be stored first, because pickFrom measures the unchanged From against it.
void LogTempoTimeForm::pickTo(QTime time)
{
    m_endTime = time;
    pickFrom(m_values.startTime);
}

void LogTempoTimeForm::takeAttributes(const json::array &attributes, bool cloud)
{
    if (m_attributesReady)
        return;
    // Set before the worklog is looked at, so a new entry counts as ready too and a reload cannot
    // overwrite choices already made.
    m_attributesReady = true;
    m_values.workAttributes = attributes;
    if (!m_worklog)
        return;
    const std::optional<json::array> &values = cloud ? m_worklog->editCloudWorkAttributeValues : m_worklog->workAttributeValues;
    if (!values)
        return;
    for (const json::value &value : *values) {
        // On cloud the value record carries the key itself; otherwise the key sits in its nested
        // "workAttribute".
        const json::value *owner = cloud ? &value : memberOf(value, "workAttribute");
        const QString key = owner ? jsonText(memberOf(*owner, "key")) : QString();
        const json::value *chosen = memberOf(value, "value");
        for (json::value &attribute : m_values.workAttributes) {
            if (attribute.is_object() && chosen && jsonText(memberOf(attribute, "key")) == key)
                attribute.as_object()["chosenValue"] = *chosen;
        }
    }
}

void LogTempoTimeForm::chooseAttribute(qsizetype index, json::value value)
{
    // The negative check must come before the cast to an unsigned index, which would turn -1 into
    // a huge number.
    if (index < 0 || index >= static_cast<qsizetype>(m_values.workAttributes.size()))
        return;
    json::value &attribute = m_values.workAttributes[static_cast<std::size_t>(index)];
    if (attribute.is_object())
        attribute.as_object()["chosenValue"] = std::move(value);
}

#include "screens/log_work_screen/presentation/log_work_form_controller.h"

#include "app_util/duration_text.h"
#include "screens/log_work_screen/presentation/clock_band.h"
#include "screens/log_work_screen/utils/date_formatter_handler.h"

#include <QLocale>

LogWorkFormController::LogWorkFormController(QObject *parent)
    : QObject(parent)
{
}

void LogWorkFormController::attach(Clock &clock, std::function<void(AddLogWorkEvent)> send)
{
    m_clock = &clock;
    m_send = std::move(send);
}

void LogWorkFormController::reset(const QString &issueKey, const std::optional<model::TimeTracking> &timeTracking,
                                  const DurationUnits &units, const QDateTime &now)
{
    m_issueKey = issueKey;
    m_timeTracking = timeTracking;
    m_units = units;
    m_timeSpent.clear();
    m_description.clear();
    m_remainingEstimate = timeTracking ? timeTracking->remainingEstimate.value_or(QString()) : QString();
    m_remainingEstimateChanged = false;
    m_selectedDate = now;
    ++m_generation;
    Q_EMIT changed();
}

void LogWorkFormController::setSubmitting(bool submitting)
{
    if (m_submitting == submitting)
        return;
    m_submitting = submitting;
    Q_EMIT changed();
}

void LogWorkFormController::setTimeSpent(const QString &text)
{
    m_timeSpent = text;
}

void LogWorkFormController::setRemainingEstimate(const QString &text)
{
    m_remainingEstimate = text;
    const std::optional<QString> loaded = m_timeTracking ? m_timeTracking->remainingEstimate : std::nullopt;
    m_remainingEstimateChanged = !loaded || text.trimmed() != loaded->trimmed();
}

void LogWorkFormController::setDescription(const QString &text)
{
    m_description = text;
}

void LogWorkFormController::pickDate(const QDateTime &day)
{
    if (!day.isValid())
        return;
    m_selectedDate = QDateTime(day.toLocalTime().date(), QTime(0, 0), m_selectedDate.timeZone());
    Q_EMIT changed();
}

QString LogWorkFormController::dateText() const
{
    return QLocale(QLocale::English).toString(m_selectedDate.date(), QStringLiteral("ddd , M/d/yyyy"));
}

QString LogWorkFormController::loggedText() const
{
    const qint64 spent = m_timeTracking ? m_timeTracking->timeSpentSeconds.value_or(0) : 0;
    return DurationText::convertSecondsToReadableTime(spent, m_units);
}

QString LogWorkFormController::originalEstimateText() const
{
    return m_timeTracking ? m_timeTracking->originalEstimate.value_or(QString()) : QString();
}

QString LogWorkFormController::clockIcon() const
{
    return clockIconFor(m_timeTracking);
}

void LogWorkFormController::submit()
{
    if (m_submitting || !m_send)
        return;
    const qint64 seconds = DateFormatterHandler::convertToSeconds(m_timeSpent.trimmed(), m_units);
    const QString remaining = m_remainingEstimate.trimmed();
    if (seconds < 0 || (!remaining.isEmpty() && DateFormatterHandler::convertToSeconds(remaining, m_units) < 0)) {
        showInvalidData();
        return;
    }
    AddLogWorkEvent event;
    event.issueKey = m_issueKey;
    event.started = m_selectedDate;
    event.timeSpentSeconds = seconds;
    // An emptied field sets no estimate: Jira adjusts the remaining one itself.
    if (m_remainingEstimateChanged && !remaining.isEmpty())
        event.newEstimate = remaining;
    if (!m_description.isEmpty())
        event.comment = m_description.trimmed();
    m_send(std::move(event));
}

void LogWorkFormController::showInvalidData()
{
    m_invalidDataShown = true;
    m_invalidDataClose = m_clock->schedule(kInvalidDataMs, this, [this] { dismissInvalidData(); });
    Q_EMIT changed();
}

void LogWorkFormController::dismissInvalidData()
{
    m_invalidDataClose = {};
    if (!m_invalidDataShown)
        return;
    m_invalidDataShown = false;
    Q_EMIT changed();
}

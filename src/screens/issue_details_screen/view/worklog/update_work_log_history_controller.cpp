/*
 * Edits one worklog: start() copies the values given by QML into working fields, the setters and
 * pickDay() change those, and update() sends them. The given values stay untouched, so edits live
 * only in the working copies. An update needs a valid time spent, but unlike the delete it may go
 * out without a choice for the estimate. m_isUpdating holds it to one request at a time and is
 * cleared by the answer, so a failed update can be repeated.
 */
#include "screens/issue_details_screen/view/worklog/update_work_log_history_controller.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/duration_text.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/json_body.h"
#include "network/extensions/worklog/worklog_api_calls.h"
#include "screens/issue_details_screen/view/worklog/worklog_answers.h"
#include "screens/issue_details_screen/view/worklog/worklog_edit_services.h"

#include <QLocale>

#include <boost/json.hpp>

UpdateWorkLogHistoryController::UpdateWorkLogHistoryController(QObject *parent)
    : WorklogEditController(nullptr, parent)
{
}

UpdateWorkLogHistoryController::UpdateWorkLogHistoryController(WorklogEditServices &services, QObject *parent)
    : WorklogEditController(&services, parent)
{
}

// Must run after the services are set and QML has filled the given values; the base class's
// componentComplete() keeps that order.
void UpdateWorkLogHistoryController::start()
{
    m_services->analytics.logEvent(AnalyticsEventKey::workLogEdit);
    m_timeSpent = m_givenTimeSpent;
    m_description = m_givenComment;
    // The start as the history gave it, shown and sent in the account's zone.
    m_start = QDateTime::fromString(m_givenStarted, Qt::ISODateWithMs).toTimeZone(m_services->zone());
    Q_EMIT changed();
}

void UpdateWorkLogHistoryController::setTimeSpent(const QString &text)
{
    m_timeSpent = text;
}

void UpdateWorkLogHistoryController::setRemainingEstimate(const QString &text)
{
    m_remainingEstimate = text;
}

void UpdateWorkLogHistoryController::setDescription(const QString &text)
{
    m_description = text;
}

void UpdateWorkLogHistoryController::pickDay(const QDateTime &day)
{
    if (!day.isValid() || !m_start.isValid())
        return;
    // The day is read in local time because the picker gives local midnight: at UTC+3 that is
    // 21:00 of the previous day in UTC, which would give the wrong date. A start on the 5th at
    // 14:30 with the 12th picked becomes the 12th at 14:30, still in the account's zone.
    m_start = QDateTime(day.toLocalTime().date(), m_start.time(), m_start.timeZone());
    Q_EMIT changed();
}

QString UpdateWorkLogHistoryController::startText() const
{
    // Month names are English whatever the app's language, and the clock has 24 hours: five past
    // seven in the evening reads 19:05.
    return m_start.isValid() ? QLocale(QLocale::English).toString(m_start, QStringLiteral("d MMM yyyy, HH:mm")) : QString();
}

void UpdateWorkLogHistoryController::update()
{
    const auto &text = m_services->translate;
    // Two ways to fail: the text does not look like a duration, or it does but yields no number of
    // seconds. Both end in the warning below, and nothing is sent.
    const std::optional<qint64> seconds =
        DurationText::isDurationText(m_timeSpent) ? DurationText::termSeconds(m_timeSpent) : std::nullopt;
    if (!seconds) {
        // The dialog only informs, so its answer is dropped; the form keeps the text for
        // correction.
        m_tasks.run(m_services->dialogs.alertDialog(text(QStringLiteral("warning"), QStringLiteral("Warning")),
                                                    text(QStringLiteral("invalidTimeSpentLogWorkWarning"),
                                                         QStringLiteral("Invalid time spent"))),
                    [](Dialogs::Answer) {});
        return;
    }
    if (m_isUpdating)
        return;
    m_isUpdating = true;
    Q_EMIT changed();
    // Nothing chosen leaves the estimate to Jira's default.
    const EstimateAdjustment adjustment = chosenAdjustment(m_remainingEstimate).value_or(EstimateAdjustment{});
    // The three values are sent whether edited or not; untouched ones go out as start() copied
    // them.
    boost::json::object body;
    body["comment"] = JsonBody::string(m_description);
    body["started"] = JsonBody::string(DurationText::worklogStart(m_start));
    body["timeSpentSeconds"] = *seconds;
    WorklogApiCalls calls(m_services->api);
    m_tasks.run(calls.updateLogWork(m_worklogId, m_issueKey, adjustment, std::move(body)),
                [this](const std::optional<ResponseOrFailure> &answer) {
                    // Cleared before the status is looked at, so the form is usable again after
                    // success and failure alike.
                    m_isUpdating = false;
                    Q_EMIT changed();
                    const auto &text = m_services->translate;
                    // No answer means no status, which does not equal 200 and so ends in the error
                    // toast with the fallback text.
                    if (worklogStatus(answer) == 200) {
                        m_services->toasts.show(text(QStringLiteral("workLogEditedSuccessfully"),
                                                     QStringLiteral("Work log edited successfully")),
                                                Toasts::Kind::Success);
                        m_services->navigator.pop(true);
                        return;
                    }
                    m_services->toasts.show(
                        worklogErrorText(answer, text(QStringLiteral("errorPleaseTryAgain"), QStringLiteral("Error! Please try again."))),
                        Toasts::Kind::Error);
                });
}

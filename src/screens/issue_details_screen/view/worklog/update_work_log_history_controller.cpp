#include "screens/issue_details_screen/view/worklog/update_work_log_history_controller.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/duration_text.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/json_body.h"
#include "network/extensions/worklog/worklog_api_calls.h"
#include "screens/issue_details_screen/view/worklog/worklog_answers.h"
#include "screens/issue_details_screen/view/worklog/worklog_edit_services.h"

#include <QLocale>
#include <QQmlEngine>

#include <boost/json.hpp>

UpdateWorkLogHistoryController::UpdateWorkLogHistoryController(QObject *parent)
    : QObject(parent)
{
}

UpdateWorkLogHistoryController::UpdateWorkLogHistoryController(WorklogEditServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void UpdateWorkLogHistoryController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<WorklogEditServices>().get();
    start();
}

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
    m_start = QDateTime(day.toLocalTime().date(), m_start.time(), m_start.timeZone());
    Q_EMIT changed();
}

QString UpdateWorkLogHistoryController::startText() const
{
    return m_start.isValid() ? QLocale(QLocale::English).toString(m_start, QStringLiteral("d MMM yyyy, HH:mm")) : QString();
}

void UpdateWorkLogHistoryController::toggleAdjustAutomatically()
{
    if (m_useExistingEstimate)
        return;
    m_adjustAutomatically = !m_adjustAutomatically;
    Q_EMIT changed();
}

void UpdateWorkLogHistoryController::toggleUseExistingEstimate()
{
    if (m_adjustAutomatically)
        return;
    m_useExistingEstimate = !m_useExistingEstimate;
    Q_EMIT changed();
}

void UpdateWorkLogHistoryController::update()
{
    const auto &text = m_services->translate;
    const std::optional<qint64> seconds =
        DurationText::isDurationText(m_timeSpent) ? DurationText::termSeconds(m_timeSpent) : std::nullopt;
    if (!seconds) {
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
    EstimateAdjustment adjustment;
    if (m_adjustAutomatically)
        adjustment.kind = EstimateAdjustment::Kind::automatic;
    else if (m_useExistingEstimate)
        adjustment.kind = EstimateAdjustment::Kind::leave;
    else if (!m_remainingEstimate.isEmpty())
        adjustment = {EstimateAdjustment::Kind::newEstimate, m_remainingEstimate};
    boost::json::object body;
    body["comment"] = JsonBody::string(m_description);
    body["started"] = JsonBody::string(DurationText::worklogStart(m_start));
    body["timeSpentSeconds"] = *seconds;
    WorklogApiCalls calls(m_services->api);
    m_tasks.run(calls.updateLogWork(m_worklogId, m_issueKey, adjustment, std::move(body)),
                [this](const std::optional<ResponseOrFailure> &answer) {
                    m_isUpdating = false;
                    Q_EMIT changed();
                    const auto &text = m_services->translate;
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

void UpdateWorkLogHistoryController::back()
{
    m_services->navigator.pop();
}

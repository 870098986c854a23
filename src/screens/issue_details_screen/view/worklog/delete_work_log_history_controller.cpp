/*
 * Deletes one worklog after the person has said what happens to the remaining estimate. The choice
 * comes from the base class's two toggles, then the "set to" text, then the "increase by" text;
 * without one nothing is sent. m_isDeleting blocks a second delete until the first is answered.
 * Success closes the screen with true, while a failure leaves it open with its values.
 */
#include "screens/issue_details_screen/view/worklog/delete_work_log_history_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/worklog/worklog_api_calls.h"
#include "screens/issue_details_screen/view/worklog/worklog_edit_services.h"

DeleteWorkLogHistoryController::DeleteWorkLogHistoryController(QObject *parent)
    : WorklogEditController(nullptr, parent)
{
}

DeleteWorkLogHistoryController::DeleteWorkLogHistoryController(WorklogEditServices &services, QObject *parent)
    : WorklogEditController(&services, parent)
{
}

void DeleteWorkLogHistoryController::start()
{
    m_services->analytics.logEvent(AnalyticsEventKey::workLogDelete);
}

// Stores without changed(), so bindings are not run again for text coming in; clearSetTo() does
// emit, because there the view has to follow.
void DeleteWorkLogHistoryController::setSetTo(const QString &text)
{
    m_setTo = text;
}

void DeleteWorkLogHistoryController::setIncreaseBy(const QString &text)
{
    m_increaseBy = text;
}

void DeleteWorkLogHistoryController::clearSetTo()
{
    m_setTo.clear();
    Q_EMIT changed();
}

void DeleteWorkLogHistoryController::clearIncreaseBy()
{
    m_increaseBy.clear();
    Q_EMIT changed();
}

void DeleteWorkLogHistoryController::deleteLogWork()
{
    const auto &text = m_services->translate;
    // The first choice wins: with "3h" to set and "1h" to increase by, the new estimate 3h is sent
    // and the 1h is ignored.
    std::optional<EstimateAdjustment> adjustment = chosenAdjustment(m_setTo);
    if (!adjustment && !m_increaseBy.isEmpty())
        adjustment = EstimateAdjustment{EstimateAdjustment::Kind::manual, m_increaseBy};
    if (!adjustment) {
        m_services->toasts.show(text(QStringLiteral("fillAtLeastOneField"), QStringLiteral("fill at least one field")));
        return;
    }
    if (m_isDeleting)
        return;
    m_isDeleting = true;
    Q_EMIT changed();
    WorklogApiCalls calls(m_services->api);
    // Only the status comes back, so a failure shows a general text rather than the server's
    // words.
    m_tasks.run(calls.deleteLogWork(m_worklogId, m_issueKey, *adjustment), [this](const std::optional<int> &status) {
        m_isDeleting = false;
        Q_EMIT changed();
        const auto &text = m_services->translate;
        // An empty optional never equals 204, so a missing answer is treated as a failure.
        if (status == 204) {
            m_services->toasts.show(text(QStringLiteral("workLogDeletedSuccessfully"), QStringLiteral("Work log deleted successfully")),
                                    Toasts::Kind::Success);
            m_services->navigator.pop(true);
            return;
        }
        m_services->toasts.show(text(QStringLiteral("errorPleaseTryAgain"), QStringLiteral("Error! Please try again.")),
                                Toasts::Kind::Error);
    });
}

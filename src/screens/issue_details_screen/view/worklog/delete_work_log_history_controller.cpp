#include "screens/issue_details_screen/view/worklog/delete_work_log_history_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/worklog/worklog_api_calls.h"
#include "screens/issue_details_screen/view/worklog/worklog_edit_services.h"

#include <QQmlEngine>

DeleteWorkLogHistoryController::DeleteWorkLogHistoryController(QObject *parent)
    : QObject(parent)
{
}

DeleteWorkLogHistoryController::DeleteWorkLogHistoryController(WorklogEditServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void DeleteWorkLogHistoryController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<WorklogEditServices>().get();
    start();
}

void DeleteWorkLogHistoryController::start()
{
    m_services->analytics.logEvent(AnalyticsEventKey::workLogDelete);
}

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

void DeleteWorkLogHistoryController::toggleAdjustAutomatically()
{
    if (m_useExistingEstimate)
        return;
    m_adjustAutomatically = !m_adjustAutomatically;
    Q_EMIT changed();
}

void DeleteWorkLogHistoryController::toggleUseExistingEstimate()
{
    if (m_adjustAutomatically)
        return;
    m_useExistingEstimate = !m_useExistingEstimate;
    Q_EMIT changed();
}

void DeleteWorkLogHistoryController::deleteLogWork()
{
    const auto &text = m_services->translate;
    EstimateAdjustment adjustment;
    if (m_adjustAutomatically)
        adjustment.kind = EstimateAdjustment::Kind::automatic;
    else if (m_useExistingEstimate)
        adjustment.kind = EstimateAdjustment::Kind::leave;
    else if (!m_setTo.isEmpty())
        adjustment = {EstimateAdjustment::Kind::newEstimate, m_setTo};
    else if (!m_increaseBy.isEmpty())
        adjustment = {EstimateAdjustment::Kind::manual, m_increaseBy};
    else {
        m_services->toasts.show(text(QStringLiteral("fillAtLeastOneField"), QStringLiteral("fill at least one field")));
        return;
    }
    if (m_isDeleting)
        return;
    m_isDeleting = true;
    Q_EMIT changed();
    WorklogApiCalls calls(m_services->api);
    m_tasks.run(calls.deleteLogWork(m_worklogId, m_issueKey, adjustment), [this](const std::optional<int> &status) {
        m_isDeleting = false;
        Q_EMIT changed();
        const auto &text = m_services->translate;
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

void DeleteWorkLogHistoryController::back()
{
    m_services->navigator.pop();
}

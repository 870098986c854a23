/*
 * Shared base of the worklog edit and delete screens: it fetches the services, then calls the
 * subclass's start(), and keeps the two estimate toggles. chosenAdjustment() turns the toggles and
 * a typed estimate into the adjustment to send.
 */
#include "screens/issue_details_screen/view/worklog/worklog_edit_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/issue_details_screen/view/worklog/worklog_edit_services.h"

#include <QQmlEngine>

WorklogEditController::WorklogEditController(WorklogEditServices *services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

void WorklogEditController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<WorklogEditServices>().get();
    // Comes after the lookup because the start() overrides use m_services without a check.
    start();
}

// Ignored while the other toggle is on: to change from one to the other, the first must be
// switched off.
void WorklogEditController::toggleAdjustAutomatically()
{
    if (m_useExistingEstimate)
        return;
    m_adjustAutomatically = !m_adjustAutomatically;
    Q_EMIT changed();
}

void WorklogEditController::toggleUseExistingEstimate()
{
    if (m_adjustAutomatically)
        return;
    m_useExistingEstimate = !m_useExistingEstimate;
    Q_EMIT changed();
}

void WorklogEditController::back()
{
    m_services->navigator.pop();
}

// A toggle outranks typed text: with automatic on and "2h" typed, the result is automatic and 2h
// is ignored. Empty means nothing was chosen, which each caller handles in its own way.
std::optional<EstimateAdjustment> WorklogEditController::chosenAdjustment(const QString &newEstimate) const
{
    if (m_adjustAutomatically)
        return EstimateAdjustment{EstimateAdjustment::Kind::automatic, {}};
    if (m_useExistingEstimate)
        return EstimateAdjustment{EstimateAdjustment::Kind::leave, {}};
    if (!newEstimate.isEmpty())
        return EstimateAdjustment{EstimateAdjustment::Kind::newEstimate, newEstimate};
    return std::nullopt;
}

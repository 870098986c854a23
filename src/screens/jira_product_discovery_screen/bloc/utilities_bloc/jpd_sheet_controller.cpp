/*
 * Ties a sheet to the screen it opens over: a new screen or an edited search text updates the
 * state, runs the sheet's own hook and then signals the change. The component is reached through
 * the screen at each call, so without one the hooks and the evaluation are skipped.
 */
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_sheet_controller.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"

JiraProductDiscoveryAdapter *JpdSheetController::discovery() const
{
    return m_discovery;
}

void JpdSheetController::setDiscovery(JiraProductDiscoveryAdapter *discovery)
{
    if (m_discovery == discovery)
        return;
    m_discovery = discovery;
    // Emptied before open(), so the lists start unfiltered.
    m_search.clear();
    if (bloc())
        open();
    Q_EMIT changed();
}

JiraProductDiscoveryBloc *JpdSheetController::bloc() const
{
    return m_discovery ? m_discovery->bloc() : nullptr;
}

QString JpdSheetController::text(const QString &key, const QString &fallback) const
{
    return m_discovery ? m_discovery->translate(key, fallback) : fallback;
}

void JpdSheetController::search(const QString &text)
{
    m_search = text;
    if (bloc())
        searched();
    Q_EMIT changed();
}

void JpdSheetController::evaluate()
{
    if (JiraProductDiscoveryBloc *component = bloc())
        component->add(jpd::FilterFieldsJiraProductDiscovery{});
}

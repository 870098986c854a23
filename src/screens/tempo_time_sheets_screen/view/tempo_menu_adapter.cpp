/*
 * Stores the timesheets as the home page as soon as the menu is complete, then turns its entries
 * into calls on the Tempo services. The entries swap the home shell's page instead of pushing onto
 * the navigator, so they leave no menu page underneath to return to.
 */
#include "screens/tempo_time_sheets_screen/view/tempo_menu_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QQmlEngine>

TempoMenuAdapter::TempoMenuAdapter(QObject *parent)
    : QObject(parent)
{
}

TempoMenuAdapter::TempoMenuAdapter(TempoServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void TempoMenuAdapter::componentComplete()
{
    // The services must be in place before start(), which uses them at once; without an engine,
    // those from the constructor are used.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
    start();
}

void TempoMenuAdapter::start()
{
    // Whether or not an entry is picked, the next start opens the timesheets.
    m_services->rememberTempoHomePage();
}

void TempoMenuAdapter::openMyWork()
{
    m_services->setHomeScreen(HomePages::fresh(tempo_screens::timesheets));
}

void TempoMenuAdapter::openSubmitTimesheets()
{
    m_services->setHomeScreen(HomePages::fresh(tempo_screens::submitTimesheets));
}

void TempoMenuAdapter::openTracker()
{
    m_services->setHomeScreen(HomePages::fresh(tempo_screens::tracker));
}

void TempoMenuAdapter::openHomeSheet()
{
    m_services->showHomeBottomSheet();
}

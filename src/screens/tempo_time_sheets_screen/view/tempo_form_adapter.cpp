/*
 * Once QML has set the page's properties, hands the engine's services to the derived start();
 * without an engine, nothing starts.
 */
#include "screens/tempo_time_sheets_screen/view/tempo_form_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QQmlEngine>

void TempoFormAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<TempoServices>());
}

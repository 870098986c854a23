/*
 * Builds the short settings list from the shared row builders and passes it to the base model. It
 * is filled once, by the constructor with services or when the QML component is complete.
 */
#include "screens/settings_screen/view/simple_settings_rows.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/settings_screen/services/common_settings.h"
#include "screens/settings_screen/services/settings_services.h"

#include <QQmlEngine>

SimpleSettingsRows::SimpleSettingsRows(QObject *parent)
    : SettingsRowsModel(parent)
{
}

SimpleSettingsRows::SimpleSettingsRows(SettingsServices &services, QObject *parent)
    : SettingsRowsModel(parent)
{
    fill(services);
}

void SimpleSettingsRows::componentComplete()
{
    // Without an engine there is no scope to ask, and the list stays empty.
    if (QQmlEngine *engine = qmlEngine(this))
        fill(*scopeOf(engine).get<SettingsServices>());
}

std::vector<SingleSettingsRow> SimpleSettingsRows::rowsFor(SettingsServices &services)
{
    std::vector<SingleSettingsRow> rows{
        CommonSettings::shakeFeedback(services),
        CommonSettings::buildThemeToggleItem(services),
        CommonSettings::contactSupportViaEmail(services, true),
        // Outside the tab the languages always open as a page.
        CommonSettings::changeLanguage(services, false, true),
    };
    // Added between the languages and about, so that about stays last: the sheet has six rows with
    // the branded edition and five without.
    if (CommonSettings::offersBrandedApp(services))
        rows.push_back(CommonSettings::getBrandedApp(services));
    rows.push_back(CommonSettings::about(services));
    return rows;
}

void SimpleSettingsRows::fill(SettingsServices &services)
{
    setRows(rowsFor(services));
}

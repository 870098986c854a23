/*
 * Shows the language rows and applies the chosen one. The selection is a single id: the stored
 * code sets it once the read started in componentComplete ends, select() changes it, and update()
 * turns it into a language and then a locale. A tap changes only the selection; the language bloc
 * hears of it when update() runs.
 */
#include "screens/settings_screen/view/languages/languages_screen_controller.h"

#include "app/analytics/analytics_manager.h"
#include "app/localization/app_texts.h"
#include "app/localization/language_bloc.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/settings_screen/view/languages/languages_selection.h"
#include "screens/settings_screen/view/settings_view_services.h"
#include "theme_manager/theme_manager.h"

#include <QQmlEngine>

LanguagesScreenController::LanguagesScreenController(QObject *parent)
    : QObject(parent)
{
}

void LanguagesScreenController::classBegin()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<SettingsViewServices>().get();
}

void LanguagesScreenController::componentComplete()
{
    // Logged before the stored code is asked for, so opening the page counts however that read
    // turns out.
    logShown();
    if (!m_services)
        return;
    m_tasks.run(m_services->preferences.getLocale(), [this](QString code) {
        m_storedCode = code;
        // A code outside the table gives id 1, so some row is selected once the read has ended.
        m_selectedId = LanguagesSelection::getSelectedLanguage(code);
        Q_EMIT selectedIdChanged();
    });
}

QVariantList LanguagesScreenController::languages()
{
    QVariantList rows;
    for (const LanguageModel &language : allLanguages())
        rows.append(QVariantMap{{QStringLiteral("id"), language.id},
                                {QStringLiteral("name"), language.name},
                                {QStringLiteral("code"), language.code}});
    return rows;
}

void LanguagesScreenController::select(int id)
{
    // A tap on the row already selected changes nothing and is not logged again.
    if (m_selectedId == id)
        return;
    m_selectedId = id;
    Q_EMIT selectedIdChanged();
    logShown();
}

void LanguagesScreenController::logShown()
{
    if (m_services)
        m_services->analytics.logEvent(AnalyticsEventKey::languagesPage);
}

void LanguagesScreenController::update()
{
    if (!m_services)
        return;
    const auto language = LanguagesSelection::languageOf(m_selectedId);
    // The id is still -1 if the read has not ended and no row was tapped; that gives no language,
    // and the page stays open.
    if (!language) {
        m_services->toasts.show(QStringLiteral("No Language Selected"));
        return;
    }
    // Confirmed in the language active when the button was pressed.
    const QString confirmation =
        m_services->texts.text(QStringLiteral("languageChangedTo"), QStringLiteral("Language changed to"))
        + QLatin1Char(' ') + language->name;
    // The event is only handed over here; the toast and the leaving below do not wait for its
    // outcome.
    m_services->languageBloc.add(LoadLanguage{LanguagesSelection::localeOf(*language)});
    Toasts::Options options;
    options.gravity = Toasts::Gravity::Bottom;
    options.backgroundColor = m_services->themeManager.getColor(ColorKey::SecondaryText);
    options.textColor = QColor(Qt::white);
    m_services->toasts.show(confirmation, options);
    leave();
}

void LanguagesScreenController::back()
{
    leave();
}

void LanguagesScreenController::leave()
{
    if (!m_services)
        return;
    if (m_isTablet && m_services->hideSecondPane)
        m_services->hideSecondPane();
    else
        m_services->navigator.pop();
}

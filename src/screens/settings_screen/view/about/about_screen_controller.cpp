/*
 * Backs the about page with the services that classBegin looks up in the engine's scope. links()
 * and open() both build the link list from the same brand key, so a row's position in the one is
 * the index the other expects. Without services the page still builds: footer and version stay
 * empty and the actions do nothing. The version comes from a separate readVersion() call, not from
 * completion.
 */
#include "screens/settings_screen/view/about/about_screen_controller.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/common_functions.h"
#include "app/localization/app_texts.h"
#include "config_manager/brand_settings.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/settings_screen/view/about/about_links.h"
#include "screens/settings_screen/view/settings_view_services.h"

#include <QDateTime>
#include <QQmlEngine>

AboutScreenController::AboutScreenController(QObject *parent)
    : QObject(parent)
{
}

void AboutScreenController::classBegin()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<SettingsViewServices>().get();
}

void AboutScreenController::componentComplete()
{
    if (m_services)
        m_services->analytics.logEvent(AnalyticsEventKey::aboutPage);
}

QString AboutScreenController::brandKey() const
{
    // Both the services and the brandKey callable may be unset; either way the links are asked for
    // with an empty key.
    return m_services && m_services->brandKey ? m_services->brandKey() : QString();
}

QVariantList AboutScreenController::links() const
{
    QVariantList rows;
    for (const AboutLink &link : AboutLinks::links(brandKey()))
        rows.append(QVariantMap{{QStringLiteral("key"), link.key}, {QStringLiteral("english"), link.english}});
    return rows;
}

QString AboutScreenController::footer() const
{
    if (!m_services)
        return {};
    // With no time zone given, Qt converts to local time, so the year turns at local midnight.
    const int year = QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs()).date().year();
    return QStringLiteral("© %1 %2").arg(year).arg(BrandSettings::value("MAKER_NAME", "Trelliq"));
}

void AboutScreenController::readVersion()
{
    if (!m_services)
        return;
    // Keeps what stands before the first plus sign: 2.4.1+87 gives 2.4.1, and a text without one
    // is kept whole.
    const QString name = m_services->appVersion.section(QLatin1Char('+'), 0, 0);
    if (name == m_version)
        return;
    m_version = name;
    Q_EMIT versionChanged();
}

void AboutScreenController::open(int index, bool row)
{
    const QList<AboutLink> links = AboutLinks::links(brandKey());
    if (!m_services || index < 0 || index >= links.size())
        return;
    const AboutLink &link = links.at(index);
    CommonFunctions::navigateToDocumentation(m_services->navigator, m_services->texts.text(link.key, link.english),
                                             CommonFunctions::documentationBaseUrl()
                                                 + (row ? link.rowPath : link.textPath));
}

void AboutScreenController::back()
{
    leave();
}

void AboutScreenController::leave()
{
    if (!m_services)
        return;
    // The pane is emptied only when a callable for it is set; a tablet without one falls back to
    // closing the page.
    if (m_isTablet && m_services->hideSecondPane)
        m_services->hideSecondPane();
    else
        m_services->navigator.pop();
}
